/*
 * Runs one import of a table that has already been read. Headers are mapped to the kind's columns,
 * the decimal sign is fixed, rows are grouped into records by the kind's key, and each record is
 * written with AktarimTuru::yaz inside one transaction. Row errors are collected into the report
 * instead of stopping the run. At the end, GeriAl rolls everything back on a dry run, or when
 * errors remain and they are not to be skipped. Counts are in rows, not records.
 */
#include "IceAktarma.h"

#include "Veritabani.h"
#include "VeritabaniHatasi.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// Thrown out of the transaction to roll it back: a dry run, or a file with a bad row.
struct GeriAl {};

// Every non-empty header must fold to a known key and appear only once; empty headers are skipped,
// so their cells are never read. A missing required column is reported under its documented name.
// The stored position is what AktarimSatiri uses to find each cell.
AktarimSatiri::Sutunlar sutunlariEsle(const AktarimTuru &tur, const QStringList &basliklar) {
    const QList<AktarimTuru::Sutun> bilinen = tur.sutunlar();
    AktarimSatiri::Sutunlar sutunlar;
    for (int i = 0; i < basliklar.size(); ++i) {
        const QString &baslik = basliklar.at(i);
        if (baslik.isEmpty())
            continue;
        const QString anahtar = AktarimSatiri::baslikAnahtari(baslik);
        const auto uyan =
            std::find_if(bilinen.cbegin(), bilinen.cend(),
                         [&](const AktarimTuru::Sutun &s) { return s.anahtar == anahtar; });
        if (uyan == bilinen.cend()) {
            QStringList adlar;
            for (const AktarimTuru::Sutun &s : bilinen)
                adlar << s.baslik;
            throw TabloHatasi(QStringLiteral("unknown column \"%1\"; the columns are: %2")
                                  .arg(baslik, adlar.join(QStringLiteral(", "))));
        }
        if (sutunlar.contains(anahtar))
            throw TabloHatasi(QStringLiteral("the column \"%1\" is there twice").arg(baslik));
        sutunlar.insert(anahtar, {i, baslik});
    }
    for (const AktarimTuru::Sutun &s : bilinen)
        if (s.gerekli && !sutunlar.contains(s.anahtar))
            throw TabloHatasi(QStringLiteral("the column \"%1\" is missing").arg(s.baslik));
    return sutunlar;
}

DegerCozucu::Ondalik ondalikBul(const AktarimTuru &tur, const OkunanTablo &tablo,
                                const AktarimSatiri::Sutunlar &sutunlar) {
    // Only columns flagged as numbers and present in the file feed the guess, and a short row
    // simply contributes fewer cells.
    QList<int> siralar;
    for (const AktarimTuru::Sutun &s : tur.sutunlar())
        if (s.sayi && sutunlar.contains(s.anahtar))
            siralar << sutunlar.value(s.anahtar).sira;
    QList<const Hucre *> hucreler;
    for (const OkunanTablo::Satir &satir : tablo.satirlar)
        for (int sira : siralar)
            if (sira < satir.hucreler.size())
                hucreler << &satir.hucreler.at(sira);
    return DegerCozucu::bul(hucreler);
}

struct Kayit {
    QList<AktarimSatiri> satirlar;
};

} // namespace

IceAktarma::Rapor IceAktarma::calistir(const Veritabani &vt, AktarimTuru &tur,
                                       const OkunanTablo &tablo, const Secenekler &s) {
    if (tablo.satirlar.isEmpty())
        throw TabloHatasi(QStringLiteral("the file has no rows under its header"));
    const AktarimSatiri::Sutunlar sutunlar = sutunlariEsle(tur, tablo.basliklar);
    // A decimal sign given in the options overrides the guess.
    const DegerCozucu cozucu(s.ondalik.value_or(ondalikBul(tur, tablo, sutunlar)));

    Rapor rapor;
    rapor.satir = tablo.satirlar.size();
    // Records in the order their first rows come; each key's first line, for duplicates.
    QList<Kayit> kayitlar;
    QHash<QString, qsizetype> kayitSirasi;
    QHash<QString, int> ilkSatir;
    // A row whose key cannot be read is reported and left out. For a kind that is not cokSatirli,
    // a repeated key reports the later row, quoting the first row's line, and drops it.
    for (const OkunanTablo::Satir &satir : tablo.satirlar) {
        const AktarimSatiri a(satir, sutunlar, cozucu);
        try {
            const QString anahtar = tur.anahtar(a);
            const auto bulunan = kayitSirasi.constFind(anahtar);
            if (bulunan == kayitSirasi.cend()) {
                kayitSirasi.insert(anahtar, kayitlar.size());
                ilkSatir.insert(anahtar, satir.no);
                kayitlar.append({{a}});
            } else if (tur.cokSatirli()) {
                kayitlar[*bulunan].satirlar.append(a);
            } else {
                throw SatirHatasi{
                    satir.no,
                    {},
                    anahtar,
                    QStringLiteral("the same key as line %1").arg(ilkSatir.value(anahtar))};
            }
        } catch (const SatirHatasi &h) {
            rapor.hatalar.append(h);
        }
    }

    // A record that fails is undone alone where the good ones are kept, and on PostgreSQL,
    // whose transaction stops at a failed statement; otherwise a bad row discards the whole
    // file anyway, and a savepoint per record would only cost time.
    const bool kayitNoktali = s.hatalilariAtla || vt.tur() == Veritabani::Tur::PostgreSQL;
    try {
        vt.islem([&](QSqlDatabase &db) {
            qsizetype bitti = 0;
            for (const Kayit &kayit : std::as_const(kayitlar)) {
                try {
                    // With savepoints, each record runs in a nested islem, so a record that throws
                    // is undone alone and the loop goes on. Without them, a failed record's
                    // partial writes stay in the outer transaction; that transaction is then
                    // rolled back because errors are present and hatalilariAtla is off.
                    const AktarimTuru::Sonuc sonuc =
                        kayitNoktali
                            ? vt.islem([&](QSqlDatabase &) { return tur.yaz(db, kayit.satirlar); })
                            : tur.yaz(db, kayit.satirlar);
                    (sonuc == AktarimTuru::Sonuc::Yeni      ? rapor.yeni
                     : sonuc == AktarimTuru::Sonuc::Degisti ? rapor.degisen
                                                            : rapor.ayni) += kayit.satirlar.size();
                } catch (const SatirHatasi &h) {
                    rapor.hatalar.append(h);
                } catch (const VeritabaniHatasi &h) {
                    // A database refusal has no column or value, so it is reported at the record's
                    // first line.
                    rapor.hatalar.append({kayit.satirlar.first().no(),
                                          {},
                                          {},
                                          QStringLiteral("refused: ") + h.metin()});
                }
                // Progress counts the rows of every record tried, failed ones included. Rows
                // dropped while grouping are never counted, so the last call can stay below
                // rapor.satir.
                bitti += kayit.satirlar.size();
                if (s.ilerleme)
                    s.ilerleme(bitti, rapor.satir);
            }
            // bitir runs even when records have failed, and before the rollback decision, so on a
            // dry run its writes are undone with the rest.
            tur.bitir(db);
            if (s.kuruCalisma || (!rapor.hatalar.isEmpty() && !s.hatalilariAtla))
                throw GeriAl{};
        });
        // Reached only when islem returns normally. GeriAl leaves yazildi false, and any other
        // exception leaves this function.
        rapor.yazildi = true;
    } catch (const GeriAl &) {
    }
    std::sort(rapor.hatalar.begin(), rapor.hatalar.end(),
              [](const SatirHatasi &a, const SatirHatasi &b) { return a.satir < b.satir; });
    // hatali counts distinct lines, so a row with two errors counts once.
    QSet<int> hataliSatirlar;
    for (const SatirHatasi &h : std::as_const(rapor.hatalar))
        hataliSatirlar.insert(h.satir);
    rapor.hatali = hataliSatirlar.size();
    return rapor;
}
