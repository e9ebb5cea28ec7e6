#include "AlacakYaslandirma.h"

#include <algorithm>

VadeDilimleri AlacakYaslandirma::yaslandir(QList<Hareket> hareketler, QDate gun) {
    Kurus alacak = 0;
    for (const Hareket &h : hareketler)
        alacak += h.alacak;
    std::stable_sort(hareketler.begin(), hareketler.end(),
                     [](const Hareket &a, const Hareket &b) { return a.vade < b.vade; });
    VadeDilimleri d;
    for (const Hareket &h : hareketler) {
        const Kurus dusen = std::min(h.borc, alacak);
        alacak -= dusen;
        const Kurus kalan = h.borc - dusen;
        if (kalan == 0)
            continue;
        const qint64 gecen = h.vade.daysTo(gun);
        if (gecen <= 0)
            d.vadesiGelmemis += kalan;
        else if (gecen <= 30)
            d.gun1_30 += kalan;
        else if (gecen <= 60)
            d.gun31_60 += kalan;
        else if (gecen <= 90)
            d.gun61_90 += kalan;
        else
            d.gun90Ustu += kalan;
    }
    return d;
}
