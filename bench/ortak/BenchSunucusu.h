#pragma once

#include <QString>
#include <QStringList>

class QProcess;

// The real varnelb2b-server for the client benchmarks: a catalogue made once with the demo
// data, the demo dealer registered for the benchmark's computer, and the server on a free
// loopback port.
namespace BenchSunucusu {

// The computer id the demo dealer BAYI is registered for.
QString bilgisayarId();

// The SQLite catalogue of `adet` items that the benchmarks share under /tmp.
QString katalogDosyasi(int adet);

// Brings the database at `adres` to the current schema, first making a catalogue of `adet`
// demo items when `yeni`, and registers BAYI; false after printing what went wrong.
bool hazirla(const QString &adres, int adet, bool yeni);

// The server on a free loopback port, going with this process; 0 when it did not start.
quint16 baslat(QProcess &sunucu, const QString &adres);

} // namespace BenchSunucusu
