/*
 * Imports substitute pairs, one row per record. Both part codes of a row are resolved to stock
 * numbers, and the pair is stored with the smaller number first. A MUADIL row is inserted only
 * when that ordered pair is missing. Pairs are never deleted.
 */
#include "MuadilAktarimi.h"

#include "Sorgu.h"

#include <algorithm>

namespace {

constexpr int EnUzunKod = 40;
const QString kodAnahtari = AktarimSatiri::baslikAnahtari(QStringLiteral("Parça Kodu"));
const QString muadilAnahtari = AktarimSatiri::baslikAnahtari(QStringLiteral("Muadil Parça Kodu"));

qint64 stokNo(const QSqlDatabase &db, const AktarimSatiri &satir, const QString &anahtar) {
    Sorgu s(db, QStringLiteral("SELECT STOKNO FROM STOK WHERE BARKOD = ?"));
    s.bagla(satir.metin(anahtar, EnUzunKod, true)).calistir();
    if (!s.sonraki())
        throw satir.hata(anahtar, QStringLiteral("no item has this part code"));
    return s.tamsayi(0);
}

} // namespace

QList<AktarimTuru::Sutun> MuadilAktarimi::sutunlar() const {
    return {{kodAnahtari, QStringLiteral("Parça Kodu"), true, false},
            {muadilAnahtari, QStringLiteral("Muadil Parça Kodu"), true, false}};
}

// The pair in either order is one key.
QString MuadilAktarimi::anahtar(const AktarimSatiri &satir) const {
    // Ordering the two codes as text makes a file's "B, A" and "A, B" both key "A\nB", so the two
    // rows form one record.
    const auto [ilk, ikinci] = std::minmax(
        {satir.metin(kodAnahtari, EnUzunKod, true), satir.metin(muadilAnahtari, EnUzunKod, true)});
    return ilk + u'\n' + ikinci;
}

AktarimTuru::Sonuc MuadilAktarimi::yaz(const QSqlDatabase &db,
                                       const QList<AktarimSatiri> &satirlar) {
    const AktarimSatiri &satir = satirlar.first();
    const qint64 kod = stokNo(db, satir, kodAnahtari);
    const qint64 muadil = stokNo(db, satir, muadilAnahtari);
    if (kod == muadil)
        throw satir.hata(muadilAnahtari, QStringLiteral("an item is not its own substitute"));
    // Ordering by stock number lets one query find the pair whichever way round the file named it.
    const auto [ilk, ikinci] = std::minmax(kod, muadil);
    Sorgu var(db, QStringLiteral("SELECT 1 FROM MUADIL WHERE STOKNO = ? AND MUADILNO = ?"));
    if (var.bagla(ilk).bagla(ikinci).calistir().sonraki())
        return Sonuc::Ayni;
    Sorgu(db, QStringLiteral("INSERT INTO MUADIL (STOKNO, MUADILNO) VALUES (?, ?)"))
        .bagla(ilk)
        .bagla(ikinci)
        .calistir();
    return Sonuc::Yeni;
}
