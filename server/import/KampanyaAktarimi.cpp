/*
 * Imports campaigns, where all rows that share one campaign name reach yaz together as a single
 * record. Every row of a campaign must carry the same days and customer-discount flag. The
 * campaign header is found by name and then inserted or updated, and each row's part code then
 * gets its campaign price in KAMPANYA_STOK. A row error thrown anywhere aborts the whole campaign.
 * No price row is ever deleted, so an item left out of a later file keeps its earlier price.
 */
#include "KampanyaAktarimi.h"

#include "Sorgu.h"

#include <QDate>
#include <QHash>

namespace {

// Turns a display header into the key that cells are looked up by, so the constants below match
// the headers that sutunlar announces.
QString a(const char *baslik) {
    return AktarimSatiri::baslikAnahtari(QString::fromUtf8(baslik));
}

const QString kampanyaA = a("Kampanya"), parcaA = a("Parça Kodu"), fiyatA = a("Kampanya Fiyatı"),
              baslangicA = a("Başlangıç"), bitisA = a("Bitiş"), indirimA = a("Müşteri İndirimi");

// Holds the campaign-wide part of a row; comparing two of these with == is how yaz checks that the
// rows agree and whether the stored campaign changed.
struct Baslik {
    QDate baslangic, bitis;
    int musteriIndirimi = 0;
    bool operator==(const Baslik &) const = default;
};

Baslik baslikOku(const AktarimSatiri &s) {
    // The discount is 1 only when the cell is filled and its flag reads true; an empty cell gives
    // 0.
    Baslik b{s.tarih(baslangicA), s.tarih(bitisA),
             s.doluMu(indirimA) && s.bayrak(indirimA) ? 1 : 0};
    // Equal days pass, so a one-day campaign is allowed.
    if (b.bitis < b.baslangic)
        throw s.hata(bitisA, QStringLiteral("before Başlangıç"));
    return b;
}

} // namespace

QList<AktarimTuru::Sutun> KampanyaAktarimi::sutunlar() const {
    return {{kampanyaA, QStringLiteral("Kampanya"), true, false},
            {parcaA, QStringLiteral("Parça Kodu"), true, false},
            {fiyatA, QStringLiteral("Kampanya Fiyatı"), true, true},
            {baslangicA, QStringLiteral("Başlangıç"), true, false},
            {bitisA, QStringLiteral("Bitiş"), true, false},
            {indirimA, QStringLiteral("Müşteri İndirimi"), false, false}};
}

QString KampanyaAktarimi::anahtar(const AktarimSatiri &s) const {
    // The campaign name, at most 100 characters, is the key that puts rows into one record,
    // because cokSatirli is true.
    return s.metin(kampanyaA, 100, true);
}

AktarimTuru::Sonuc KampanyaAktarimi::yaz(const QSqlDatabase &db,
                                         const QList<AktarimSatiri> &satirlar) {
    // first() needs a non-empty list, so each record is expected to hold at least one row.
    const AktarimSatiri &ilk = satirlar.first();
    const Baslik baslik = baslikOku(ilk);
    for (const AktarimSatiri &s : satirlar)
        if (!(baslikOku(s) == baslik))
            throw s.hata(baslangicA,
                         QStringLiteral("the campaign's days differ from line %1").arg(ilk.no()));
    const QString ad = anahtar(ilk);
    // Only the first result is read, so when several campaigns share a name, the one with the
    // lowest KAMPANYANO is used.
    Sorgu bul(db, QStringLiteral("SELECT KAMPANYANO, BASLANGIC, BITIS, MUSTERIINDIRIMI FROM "
                                 "KAMPANYA WHERE ADI = ? ORDER BY KAMPANYANO"));
    bul.bagla(ad).calistir();
    bool degisti = false;
    qint64 no = 0;
    const bool var = bul.sonraki();
    if (var) {
        no = bul.tamsayi(0);
        const Baslik eski{bul.tarih(1), bul.tarih(2), int(bul.tamsayi(3))};
        // An update also sets AKTIF = 1, so re-importing a changed campaign reactivates it; an
        // unchanged header leaves AKTIF as it is.
        if (!(eski == baslik)) {
            Sorgu(db, QStringLiteral("UPDATE KAMPANYA SET BASLANGIC = ?, BITIS = ?, "
                                     "MUSTERIINDIRIMI = ?, AKTIF = 1 WHERE KAMPANYANO = ?"))
                .bagla(baslik.baslangic)
                .bagla(baslik.bitis)
                .bagla(baslik.musteriIndirimi)
                .bagla(no)
                .calistir();
            degisti = true;
        }
    } else {
        Sorgu(db, QStringLiteral("INSERT INTO KAMPANYA (ADI, BASLANGIC, BITIS, MUSTERIINDIRIMI) "
                                 "VALUES (?, ?, ?, ?)"))
            .bagla(ad)
            .bagla(baslik.baslangic)
            .bagla(baslik.bitis)
            .bagla(baslik.musteriIndirimi)
            .calistir();
        // The new campaign's number is read back here so that the price rows below can refer to
        // it.
        no = Sorgu::tekDeger(db, QStringLiteral("SELECT MAX(KAMPANYANO) FROM KAMPANYA"))
                 .toLongLong();
    }

    // Maps each stock number to the line that first named it, so that a duplicate can be reported
    // against that line.
    QHash<qint64, int> gorulen;
    for (const AktarimSatiri &s : satirlar) {
        // The LEFT JOIN returns the item even when it has no price in this campaign yet; KAMPFIYAT
        // is then NULL and the price is inserted instead of updated.
        Sorgu stok(db, QStringLiteral("SELECT s.STOKNO, k.KAMPFIYAT FROM STOK s LEFT JOIN "
                                      "KAMPANYA_STOK k ON k.STOKNO = s.STOKNO AND k.KAMPANYANO = ? "
                                      "WHERE s.BARKOD = ?"));
        stok.bagla(no).bagla(s.metin(parcaA, 40, true)).calistir();
        if (!stok.sonraki())
            throw s.hata(parcaA, QStringLiteral("no such part code"));
        const qint64 stokNo = stok.tamsayi(0);
        if (gorulen.contains(stokNo))
            throw s.hata(parcaA,
                         QStringLiteral("the same item as line %1").arg(gorulen.value(stokNo)));
        gorulen.insert(stokNo, s.no());
        // The price must be above 0, so an empty or zero cell fails the row.
        const qint64 fiyat = s.kurus(fiyatA);
        if (fiyat <= 0)
            throw s.hata(fiyatA, QStringLiteral("a campaign price above 0 is needed"));
        // An unchanged price writes nothing and leaves degisti alone, so re-importing the same
        // file reports Ayni.
        if (!stok.bosMu(1) && stok.tamsayi(1) == fiyat)
            continue;
        // Both statements take price, campaign and stock in the same order, so one chain of bagla
        // calls serves either one.
        Sorgu(db, stok.bosMu(1)
                      ? QStringLiteral("INSERT INTO KAMPANYA_STOK (KAMPFIYAT, KAMPANYANO, "
                                       "STOKNO) VALUES (?, ?, ?)")
                      : QStringLiteral("UPDATE KAMPANYA_STOK SET KAMPFIYAT = ? WHERE "
                                       "KAMPANYANO = ? AND STOKNO = ?"))
            .bagla(fiyat)
            .bagla(no)
            .bagla(stokNo)
            .calistir();
        degisti = true;
    }
    // A new campaign counts as Yeni even though its prices were written as well.
    if (!var)
        return Sonuc::Yeni;
    return degisti ? Sonuc::Degisti : Sonuc::Ayni;
}
