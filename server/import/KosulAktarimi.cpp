/*
 * Imports discount conditions, with each row as its own record. A row names an owner, which is a
 * customer or a price class, plus an optional item, brand and main group, up to four rates and an
 * optional validity window. sahipBul picks the table and owner column. The same parts that anahtar
 * joins (owner, item, brand, group and first day) then find any stored condition. That condition
 * is rewritten only when its rates or last day differ; otherwise a new one is inserted. Filters
 * that are left out are stored as NULL and matched through COALESCE.
 */
#include "KosulAktarimi.h"

#include "Sorgu.h"

#include <QDate>
#include <QVariantList>

namespace {

QString a(const char *baslik) {
    return AktarimSatiri::baslikAnahtari(QString::fromUtf8(baslik));
}

const QString cariA = a("Cari Kodu"), sinifA = a("Fiyat Sınıfı"), parcaA = a("Parça Kodu"),
              markaA = a("Marka"), grupA = a("Ana Grup"), baslangicA = a("Başlangıç"),
              bitisA = a("Bitiş");
// The rate columns in IND1 to IND4 order; yaz builds its rate list by walking this array, so this
// order is the order in which they are bound.
const QString iskontoA[4] = {a("İskonto 1"), a("İskonto 2"), a("İskonto 3"), a("İskonto 4")};
// A condition without a first day is stored with none; it is looked up as this one.
const QDate ilkGunYok(1900, 1, 1);

// Whose the condition is: the customer's number, or the class.
struct Sahip {
    // tablo and sutun are spliced into the SQL text with arg, so they come only from the fixed
    // strings in sahipBul; deger is bound as a parameter.
    QString tablo;
    QString sutun;
    QVariant deger;
};

Sahip sahipBul(const QSqlDatabase &db, const AktarimSatiri &s) {
    // Exactly one of the two must be given; a row with both filled and a row with neither are
    // rejected alike.
    if (s.doluMu(cariA) == s.doluMu(sinifA))
        throw s.hata(cariA, QStringLiteral("give either Cari Kodu or Fiyat Sınıfı"));
    // A price class is stored as its text without any lookup, while a customer code must exist in
    // CARI and is stored as its CARINO.
    if (s.doluMu(sinifA))
        return {QStringLiteral("CARI_SINIF_ISKONTO"), QStringLiteral("SINIF"), s.metin(sinifA, 40)};
    Sorgu c(db, QStringLiteral("SELECT CARINO FROM CARI WHERE CARIKOD = ?"));
    c.bagla(s.metin(cariA, 25)).calistir();
    if (!c.sonraki())
        throw s.hata(cariA, QStringLiteral("no such customer"));
    return {QStringLiteral("CARI_ISKONTO"), QStringLiteral("CARINO"), c.tamsayi(0)};
}

QVariant stokNo(const QSqlDatabase &db, const AktarimSatiri &s) {
    // An empty part code gives a null qint64: it is inserted as NULL and looked up as 0.
    if (!s.doluMu(parcaA))
        return QVariant(QMetaType::fromType<qint64>());
    Sorgu st(db, QStringLiteral("SELECT STOKNO FROM STOK WHERE BARKOD = ?"));
    st.bagla(s.metin(parcaA, 40)).calistir();
    if (!st.sonraki())
        throw s.hata(parcaA, QStringLiteral("no such part code"));
    return st.tamsayi(0);
}

// An empty text is no condition on it: NULL, as Sorgu binds an invalid value.
QVariant bosIseNull(const QString &metin) {
    return metin.isEmpty() ? QVariant() : QVariant(metin);
}

QVariant tarih(const AktarimSatiri &s, const QString &anahtar) {
    // A typed null QDate makes Sorgu bind NULL for a missing day, while isNull still tells yaz
    // that no day was given.
    return s.doluMu(anahtar) ? QVariant(s.tarih(anahtar)) : QVariant(QMetaType::fromType<QDate>());
}

} // namespace

QList<AktarimTuru::Sutun> KosulAktarimi::sutunlar() const {
    return {{cariA, QStringLiteral("Cari Kodu"), false, false},
            {sinifA, QStringLiteral("Fiyat Sınıfı"), false, false},
            {parcaA, QStringLiteral("Parça Kodu"), false, false},
            {markaA, QStringLiteral("Marka"), false, false},
            {grupA, QStringLiteral("Ana Grup"), false, false},
            {iskontoA[0], QStringLiteral("İskonto 1"), true, true},
            {iskontoA[1], QStringLiteral("İskonto 2"), false, true},
            {iskontoA[2], QStringLiteral("İskonto 3"), false, true},
            {iskontoA[3], QStringLiteral("İskonto 4"), false, true},
            {baslangicA, QStringLiteral("Başlangıç"), false, false},
            {bitisA, QStringLiteral("Bitiş"), false, false}};
}

QString KosulAktarimi::anahtar(const AktarimSatiri &s) const {
    // Joins six parts with '|' and leaves a missing part empty, so customer C1 with part P and
    // nothing else gives "C1||P|||". The ISO form makes one day written in two ways give one key.
    return QStringList{s.metin(cariA, 25),
                       s.metin(sinifA, 40),
                       s.metin(parcaA, 40),
                       s.metin(markaA, 40),
                       s.metin(grupA, 40),
                       s.doluMu(baslangicA) ? s.tarih(baslangicA).toString(Qt::ISODate) : QString()}
        .join(u'|');
}

AktarimTuru::Sonuc KosulAktarimi::yaz(const QSqlDatabase &db,
                                      const QList<AktarimSatiri> &satirlar) {
    const AktarimSatiri &s = satirlar.first();
    const Sahip sahip = sahipBul(db, s);
    const QVariant stok = stokNo(db, s);
    const QVariant marka = bosIseNull(s.metin(markaA, 40));
    const QVariant grup = bosIseNull(s.metin(grupA, 40));
    const QVariant baslangic = tarih(s, baslangicA);
    const QVariant bitis = tarih(s, bitisA);
    // Checked only when both days are given; an open-ended window has nothing to compare.
    if (!baslangic.isNull() && !bitis.isNull() && bitis.toDate() < baslangic.toDate())
        throw s.hata(bitisA, QStringLiteral("before Başlangıç"));
    QVariantList oranlar;
    // A rate that is left empty becomes 0, so a stored condition always holds four numbers.
    for (const QString &o : iskontoA)
        oranlar << (s.doluMu(o) ? s.oran(o) : 0);

    // COALESCE turns a stored NULL into 0, '' or the bound fallback day, which matches what the
    // key binds for a missing value; a plain = against NULL would never match.
    const QString nerede =
        QStringLiteral("%1 = ? AND COALESCE(STOKNO, 0) = ? AND COALESCE(MARKA, '') = ? AND "
                       "COALESCE(ANAGRUP, '') = ? AND COALESCE(BASLANGIC, ?) = ?")
            .arg(sahip.sutun);
    // The order must follow the placeholders in nerede: owner, item, brand, group, then the
    // fallback day for COALESCE, then the day being looked for.
    const QVariantList anahtar{
        sahip.deger,      stok.isNull() ? 0 : stok.toLongLong(),
        marka.toString(), grup.toString(),
        ilkGunYok,        baslangic.isNull() ? ilkGunYok : baslangic.toDate()};
    Sorgu bul(db, QStringLiteral("SELECT SIRANO, IND1, IND2, IND3, IND4, BITIS FROM %1 WHERE %2")
                      .arg(sahip.tablo, nerede));
    bul.hepsiniBagla(anahtar).calistir();
    if (bul.sonraki()) {
        const QVariantList eski{bul.tamsayi(1), bul.tamsayi(2), bul.tamsayi(3), bul.tamsayi(4)};
        // The first day is already part of the key, so only the four rates and the last day decide
        // whether the condition is the same.
        const bool ayni = eski == oranlar && bul.tarih(5) == bitis.toDate();
        if (ayni)
            return Sonuc::Ayni;
        // The stored row keeps its owner, filters and first day; only the rates and the last day
        // are rewritten, by SIRANO.
        Sorgu(db, QStringLiteral("UPDATE %1 SET IND1 = ?, IND2 = ?, IND3 = ?, IND4 = ?, BITIS = ? "
                                 "WHERE SIRANO = ?")
                      .arg(sahip.tablo))
            .hepsiniBagla(oranlar)
            .bagla(bitis)
            .bagla(bul.tamsayi(0))
            .calistir();
        return Sonuc::Degisti;
    }
    // The insert binds the raw values, so missing filters and days go in as NULL rather than the
    // 0, '' or fallback day that were used for the lookup.
    Sorgu(db, QStringLiteral("INSERT INTO %1 (%2, STOKNO, MARKA, ANAGRUP, IND1, IND2, IND3, IND4, "
                             "BASLANGIC, BITIS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                  .arg(sahip.tablo, sahip.sutun))
        .bagla(sahip.deger)
        .bagla(stok)
        .bagla(marka)
        .bagla(grup)
        .hepsiniBagla(oranlar)
        .bagla(baslangic)
        .bagla(bitis)
        .calistir();
    return Sonuc::Yeni;
}
