#pragma once

#include "HizliSiparisSinirlari.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>

// The lists a quick order sends in one text input each: the codes to look up (a JSON array
// of strings) and the lines to add (a JSON array of {stokno, miktar}). Both are bounded
// before any work is done for them; a malformed list throws CallError (400).
namespace HizliSiparisListesi {

using HizliSiparisSinirlari::EnCokSatir;
using HizliSiparisSinirlari::EnUzunKod;
// Room for the longer of the two lists in the request body: every code at its longest in
// three-byte letters, quoted, escaped and separated.
constexpr std::size_t EnCokBayt = std::size_t(EnCokSatir) * (EnUzunKod * 3 + 8);

QStringList kodlar(const QString &json);

struct Satir {
    qint64 stokno = 0;
    qint64 miktar = 0;
};
// `enCokMiktar` bounds each quantity, which must be whole and at least 1.
QList<Satir> satirlar(const QString &json, int enCokMiktar);

} // namespace HizliSiparisListesi
