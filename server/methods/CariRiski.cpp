#include "CariRiski.h"

#include "AlacakYaslandirma.h"
#include "FiyatHesabi.h"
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

    // What the open quantities are worth, and only that: the whole order line (SiparisSatirlari)
    // sums every open order of each line's item, which took 50 ms for one busy customer.
    Sorgu acik(db,
               QStringLiteral("SELECT o.CARINO, ss.BIRIMFIYAT, ss.MIKTAR - ss.TESLIMEDILEN - "
                              "ss.IPTALEDILEN, ss.INDIRIMORANI1, ss.INDIRIMORANI2, "
                              "ss.INDIRIMORANI3, ss.INDIRIMORANI4, ss.KDV FROM SIPARIS_SATIR ss "
                              "JOIN SIPARIS o ON o.IDNO = ss.IDNO JOIN CARI c ON c.CARINO = "
                              "o.CARINO WHERE ss.MIKTAR - ss.TESLIMEDILEN - ss.IPTALEDILEN > 0 "
                              "AND ")
                   + kosul.sql);
    acik.hepsiniBagla(kosul.degerler).calistir();
    while (acik.sonraki())
        riskler[int(acik.tamsayi(0))].acikSiparis +=
            FiyatHesabi::satir(acik.tamsayi(1), acik.tamsayi(2), acik.oranlar(3),
                               int(acik.tamsayi(7)))
                .kdvDahilTutar;
    return riskler;
}
