#include "AlacakYaslandirma.h"

#include <algorithm>
#include <numeric>

QList<Kurus> AlacakYaslandirma::kalanlar(const QList<Hareket> &hareketler) {
    Kurus alacak = 0;
    for (const Hareket &h : hareketler)
        alacak += h.alacak;
    QList<qsizetype> sira(hareketler.size());
    std::iota(sira.begin(), sira.end(), 0);
    std::stable_sort(sira.begin(), sira.end(), [&](qsizetype a, qsizetype b) {
        return hareketler.at(a).vade < hareketler.at(b).vade;
    });
    QList<Kurus> kalan(hareketler.size(), 0);
    for (qsizetype i : sira) {
        const Kurus dusen = std::min(hareketler.at(i).borc, alacak);
        alacak -= dusen;
        kalan[i] = hareketler.at(i).borc - dusen;
    }
    return kalan;
}

AlacakYaslandirma::Dilim AlacakYaslandirma::dilim(QDate vade, QDate gun) {
    const qint64 gecen = vade.daysTo(gun);
    return gecen <= 0    ? VadesiGelmemis
           : gecen <= 30 ? Gun1_30
           : gecen <= 60 ? Gun31_60
           : gecen <= 90 ? Gun61_90
                         : Gun90Ustu;
}

VadeDilimleri AlacakYaslandirma::yaslandir(const QList<Hareket> &hareketler, QDate gun) {
    const QList<Kurus> kalan = kalanlar(hareketler);
    VadeDilimleri d;
    Kurus *parcalar[] = {&d.vadesiGelmemis, &d.gun1_30, &d.gun31_60, &d.gun61_90, &d.gun90Ustu};
    for (qsizetype i = 0; i < hareketler.size(); ++i) {
        if (kalan.at(i) == 0)
            continue;
        const QDate vade = hareketler.at(i).vade;
        *parcalar[dilim(vade, gun)] += kalan.at(i);
        if (!d.enEskiVade.isValid() || vade < d.enEskiVade)
            d.enEskiVade = vade;
    }
    return d;
}
