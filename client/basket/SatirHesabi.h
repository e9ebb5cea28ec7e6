#pragma once

#include <array>

// The line dialog's preview of one basket line. The server computes the amounts that are
// kept; this only shows the dealer what to expect before the line is sent.
struct SatirHesabi {
    using Oranlar = std::array<double, 4>; // the four chained discount rates in percent

    double indirim = 0;  // discount amount of the line, before rounding
    double kdvDahil = 0; // VAT-inclusive net unit price, two decimals
    double tutar = 0;    // VAT-inclusive line amount, two decimals

    // The rates are applied one after another on what the previous ones left; a rate of 0 or
    // below is skipped. The unit price comes from the rounded net amount divided back by the
    // quantity, so the line amount is a whole multiple of a two-decimal unit price.
    static SatirHesabi Hesapla(int adet, double fiyat, const Oranlar &oranlar, double kdvOrani);

    // A discount is worth showing only when the rates add up to more than one percent.
    static bool IndirimVarMi(const Oranlar &oranlar);

    // The price without the line's VAT.
    static double KdvCikar(double fiyat, double kdvOrani);
};
