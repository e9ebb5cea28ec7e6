#pragma once

#include "SatirHesabi.h"

#include <QString>

class DataTable;

// The product that a product grid's row offers for the basket: stock list, new products
// and campaign products share these fields.
struct UrunSatiri {
    int stokno = 0;
    QString barkod;
    QString adi;
    QString marka;
    QString finishkod;
    QString model;
    double kdv = 0;
    double fiyat = 0;
    SatirHesabi::Oranlar oranlar{};
    QString indirimyazi;
    int k = 0; // campaign mark: 0 ordinary, above 0 campaign

    static UrunSatiri Oku(const DataTable &tablo, int satir);
};
