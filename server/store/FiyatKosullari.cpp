/*
 * Loads a customer's valid discount rows, both its class rows and its own rows, into one list, and
 * for an item picks the matching row with the highest ozgulluk score.
 */
#include "FiyatKosullari.h"

#include "Sorgu.h"

bool FiyatKosullari::Kosul::uyarMi(qint64 no, const QByteArray &m, const QByteArray &g) const {
    return (stokNo == 0 || stokNo == no) && (!marka || *marka == m) && (!anaGrup || *anaGrup == g);
}

// What a condition is for counts first; between two for the same, the customer's own wins
// over its price class's.
int FiyatKosullari::Kosul::ozgulluk() const {
    const int hedef = stokNo != 0 ? 4 : (marka ? 2 : 0) + (anaGrup ? 1 : 0);
    // An item row scores 4, brand and group 3, brand 2, group 1 and general 0. The score is
    // doubled and 1 is added for the customer's own row, so an own brand row scores 5 and loses to
    // a class brand-and-group row at 6.
    return hedef * 2 + (sinif ? 0 : 1);
}

FiyatKosullari FiyatKosullari::yukle(const QSqlDatabase &db, int carino, QDate gun) {
    FiyatKosullari sonuc;
    // No customer means no conditions, and so list prices.
    if (carino <= 0)
        return sonuc;
    Sorgu sorgu(db,
                QStringLiteral(
                    "SELECT COALESCE(STOKNO, 0), MARKA, ANAGRUP, IND1, IND2, IND3, IND4, 1, SIRANO "
                    "FROM CARI_SINIF_ISKONTO WHERE SINIF = (SELECT FIYATSINIFI FROM CARI WHERE "
                    "CARINO = ?) AND SINIF <> '' "
                    "AND (BASLANGIC IS NULL OR BASLANGIC <= ?) AND (BITIS IS NULL OR BITIS >= ?) "
                    "UNION ALL "
                    "SELECT COALESCE(STOKNO, 0), MARKA, ANAGRUP, IND1, IND2, IND3, IND4, 0, SIRANO "
                    "FROM CARI_ISKONTO WHERE CARINO = ? "
                    "AND (BASLANGIC IS NULL OR BASLANGIC <= ?) AND (BITIS IS NULL OR BITIS >= ?) "
                    "ORDER BY 8 DESC, 9"));
    // The binds follow the two SELECTs: the customer and then the day twice, for each of them.
    sorgu.bagla(carino).bagla(gun).bagla(gun).bagla(carino).bagla(gun).bagla(gun).calistir();
    while (sorgu.sonraki()) {
        Kosul kosul;
        kosul.stokNo = sorgu.tamsayi(0);
        if (!sorgu.bosMu(1))
            kosul.marka = sorgu.metin(1).toUtf8();
        if (!sorgu.bosMu(2))
            kosul.anaGrup = sorgu.metin(2).toUtf8();
        kosul.oranlar = sorgu.oranlar(3);
        kosul.sinif = sorgu.tamsayi(7) == 1;
        sonuc.m_kosullar << kosul;
    }
    return sonuc;
}

IndirimOranlari FiyatKosullari::oranlar(qint64 stokNo, const QByteArray &marka,
                                        const QByteArray &anaGrup) const {
    const Kosul *en = nullptr;
    for (const Kosul &kosul : m_kosullar) {
        // The >= lets a later row replace an earlier one with an equal score. Class rows come
        // first and each part is ordered by SIRANO, so the higher SIRANO wins a tie.
        if (kosul.uyarMi(stokNo, marka, anaGrup) && (!en || kosul.ozgulluk() >= en->ozgulluk()))
            en = &kosul;
    }
    return en ? en->oranlar : IndirimOranlari{};
}
