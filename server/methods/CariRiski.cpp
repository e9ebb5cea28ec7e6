#include "CariRiski.h"

#include "AlacakYaslandirma.h"
#include "FiyatHesabi.h"
#include "SiparisSatirlari.h"
#include "Sorgu.h"

CariRiski CariRiski::oku(const QSqlDatabase &db, int carino, QDate gun) {
    return hepsi(db, {QStringLiteral("c.CARINO = ?"), {carino}}, gun).value(carino);
}

QHash<int, CariRiski> CariRiski::hepsi(const QSqlDatabase &db, const Yetki::Kosul &kosul,
                                       QDate gun) {
    QHash<int, CariRiski> riskler;
    Sorgu limit(db, QStringLiteral("SELECT c.CARINO, c.RISKLIMITI FROM CARI c WHERE ") + kosul.sql);
    limit.hepsiniBagla(kosul.degerler).calistir();
    while (limit.sonraki())
        riskler[int(limit.tamsayi(0))].limit = limit.tamsayi(1);

    Sorgu defter(db, QStringLiteral("SELECT h.CARINO, h.VADETARIHI, h.BORC, h.ALACAK FROM "
                                    "CARI_HAREKET h JOIN CARI c ON c.CARINO = h.CARINO WHERE ")
                         + kosul.sql + QStringLiteral(" ORDER BY h.CARINO, h.TARIH, h.SIRANO"));
    defter.hepsiniBagla(kosul.degerler).calistir();
    QHash<int, QList<AlacakYaslandirma::Hareket>> hareketler;
    while (defter.sonraki()) {
        const int carino = int(defter.tamsayi(0));
        const Kurus borc = defter.tamsayi(2), alacak = defter.tamsayi(3);
        hareketler[carino] << AlacakYaslandirma::Hareket{defter.tarih(1), borc, alacak};
        riskler[carino].bakiye += borc - alacak;
    }
    for (auto it = hareketler.cbegin(); it != hareketler.cend(); ++it)
        riskler[it.key()].dilimler = AlacakYaslandirma::yaslandir(it.value(), gun);

    // The order lines' query has the customer as c too.
    for (const BelgeSatiri &r : SiparisSatirlari::oku(
             db,
             QStringLiteral("ss.MIKTAR - ss.TESLIMEDILEN - ss.IPTALEDILEN > 0 AND ") + kosul.sql,
             kosul.degerler))
        riskler[r.carino].acikSiparis +=
            FiyatHesabi::satir(r.birimFiyat, r.acik, r.oranlar, r.kdv).kdvDahilTutar;
    return riskler;
}
