#pragma once

#include "Para.h"

// The amounts of one priced line (a basket or order line, or one unit in the stock list).
struct SatirTutari {
    Kurus tutar = 0;              // gross: unit price × quantity
    Kurus indirimTutar = 0;       // tutar − netTutar
    Kurus netTutar = 0;           // after the chained discounts, rounded to the kuruş
    Kurus vergiTutari = 0;        // VAT of netTutar, rounded to the kuruş
    Kurus netBirimFiyat = 0;      // netTutar / quantity, rounded
    Kurus kdvDahilBirimFiyat = 0; // netBirimFiyat with VAT, rounded
    Kurus kdvDahilTutar = 0;      // netTutar + vergiTutari

    bool operator==(const SatirTutari &) const = default;

    // Adds a line's amounts to the totals of its document; unit prices are a line's own.
    void topla(const SatirTutari &satir) {
        tutar += satir.tutar;
        indirimTutar += satir.indirimTutar;
        netTutar += satir.netTutar;
        vergiTutari += satir.vergiTutari;
    }
};
