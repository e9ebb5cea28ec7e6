#pragma once

#include "KatalogEkleriOnbellegi.h"
#include "StokSatiri.h"

#include <QHash>

#include <mutex>
#include <optional>

// The catalogue's rows as PostgreSQL last gave them, kept by one server for its searches so
// that a broad search does not read a thousand rows of twenty texts again on every call. A
// row is known by its number and its version (the tuple's xmin), which changes with every
// update of the row, so a row that changed since is simply not found. Only the columns of STOK
// are kept, and beside them the latest pictures and campaigns read (KatalogEkleriOnbellegi),
// each call checking their version; prices are read live.
//
// At most `enCok` rows (at least two): the rows used since the last turn and those of the turn
// before; when the current turn fills half the room, the older one is dropped. Safe to share
// between threads.
class StokOnbellegi {
public:
    // A broad search lists a thousand rows of about a kilobyte each.
    static constexpr qsizetype VarsayilanBoyut = 50'000;

    // A row's version: its xmin and when the database server started. A copy of the database
    // restored or promoted under a running server may hand out the same transaction numbers
    // again, but it runs in a server started anew.
    struct Surum {
        qint64 satir = 0;
        qint64 acilis = 0;
        friend bool operator==(const Surum &, const Surum &) = default;
    };

    // PostgreSQL's columns of a Surum, the row's xmin being `xmin`: the start of the database
    // server in microseconds is read once for the statement.
    static QString surumIfadesi(const QString &xmin);

    explicit StokOnbellegi(qsizetype enCok = VarsayilanBoyut);

    // The kept row of the item at this version; none when it is not kept at this version.
    std::optional<StokSatiri> bul(qint64 stokNo, Surum surum);
    void koy(const StokSatiri &satir, Surum surum);

    // The pictures and campaigns the searches price these rows with.
    KatalogEkleriOnbellegi &ekler() { return m_ekler; }

private:
    struct Kayit {
        Surum surum;
        StokSatiri satir;
    };

    void yeniTuraGec(); // caller holds the lock

    const qsizetype m_turBoyutu;
    std::mutex m_kilit;
    QHash<qint64, Kayit> m_bu, m_onceki;
    KatalogEkleriOnbellegi m_ekler;
};
