/*
 * Reads the catalog version and the pictured items and campaign values that KatalogEkleriOnbellegi
 * keeps by that version.
 */
#include "KatalogEkleri.h"

#include "Sorgu.h"
#include "StokOnbellegi.h"

std::optional<KatalogEkleri::Surum> KatalogEkleri::surumu(const QSqlDatabase &db, QDate gun) {
    // Columns 0 and 1 come from StokOnbellegi::surumIfadesi over xmin. Column 2 is 1 only while
    // this transaction has no id assigned, and a 0 there or a missing row gives no version.
    Sorgu s(db, QStringLiteral("SELECT ") + StokOnbellegi::surumIfadesi(QStringLiteral("xmin"))
                    + QStringLiteral(", CASE WHEN pg_current_xact_id_if_assigned() IS NULL THEN 1 "
                                     "ELSE 0 END FROM KATALOG_SURUMU"));
    if (!s.calistir().sonraki() || s.tamsayi(2) == 0)
        return std::nullopt;
    return Surum{s.tamsayi(0), s.tamsayi(1), gun};
}

KatalogEkleri KatalogEkleri::oku(const QSqlDatabase &db, QDate gun) {
    KatalogEkleri ekler;
    Sorgu resimler(db, QStringLiteral("SELECT STOKNO FROM STOK_RESIM"));
    resimler.calistir();
    while (resimler.sonraki())
        ekler.m_resimli.insert(resimler.tamsayi(0));
    Sorgu kampanyalar(db, kampanyaSorgusu());
    // Both marks take the same day, for BASLANGIC <= day and BITIS >= day.
    kampanyalar.bagla(gun).bagla(gun).calistir();
    while (kampanyalar.sonraki())
        ekler.m_kampanyalar.insert(kampanyalar.tamsayi(0), kampanyalar.tamsayi(1));
    return ekler;
}

QString KatalogEkleri::kampanyaSorgusu(const QString &kosul) {
    // DISTINCT ON keeps the first row per STOKNO in the ORDER BY, so the lowest KAMPFIYAT wins and
    // ties go to the lower KAMPANYANO. Example: price 500 with MUSTERIINDIRIMI 1 gives DEGER 1001.
    return QStringLiteral("SELECT DISTINCT ON (ks.STOKNO) ks.STOKNO, "
                          "ks.KAMPFIYAT * 2 + k.MUSTERIINDIRIMI AS DEGER FROM KAMPANYA_STOK ks "
                          "JOIN KAMPANYA k ON k.KAMPANYANO = ks.KAMPANYANO "
                          "WHERE k.AKTIF = 1 AND k.BASLANGIC <= ? AND k.BITIS >= ? ")
           + kosul + QStringLiteral(" ORDER BY ks.STOKNO, ks.KAMPFIYAT, ks.KAMPANYANO");
}
