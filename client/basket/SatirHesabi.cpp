/*
 * Computes a basket line's preview from the price, the quantity, the four chained discount rates
 * and the VAT rate, carrying long double between steps and rounding with Yuvarla only at the net,
 * unit and line stages.
 */
#include "SatirHesabi.h"

#include <Yuvarla.h>

#include <numeric>

SatirHesabi SatirHesabi::Hesapla(int adet, double fiyat, const Oranlar &oranlar, double kdvOrani) {
    // Extended precision between the steps, rounded only where the line is rounded.
    const long double brut = static_cast<long double>(fiyat) * adet;
    long double kalan = brut;
    for (double oran : oranlar) {
        if (oran > 0)
            kalan -= kalan * oran / 100;
    }
    const double net = Yuvarla(double(kalan));
    // Net 100 over 3 pieces gives a unit of 33.33; with 20% VAT that is 39.996, rounded to 40.00,
    // and the line amount is 120.00.
    const double birim = adet == 0 ? 0.0 : Yuvarla(net / adet);

    SatirHesabi sonuc;
    // The discount is taken from unrounded values.
    sonuc.indirim = double(brut - kalan);
    sonuc.kdvDahil = Yuvarla(double(birim * (static_cast<long double>(kdvOrani) / 100 + 1)));
    sonuc.tutar = Yuvarla(double(static_cast<long double>(sonuc.kdvDahil) * adet));
    return sonuc;
}

bool SatirHesabi::IndirimVarMi(const Oranlar &oranlar) {
    // The rates are summed, not chained. 0.5 + 0.6 = 1.1 counts as a discount, while exactly 1
    // does not.
    return std::accumulate(oranlar.begin(), oranlar.end(), 0.0) > 1;
}

double SatirHesabi::KdvCikar(double fiyat, double kdvOrani) {
    return fiyat / (1 + kdvOrani / 100);
}
