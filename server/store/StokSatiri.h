#pragma once

#include "IndirimOranlari.h"
#include "Para.h"

#include <QByteArray>

// One stock item as the catalogue lists it, priced for one customer (StokArama). The field
// comments name the result column each value becomes. Texts stay in the UTF-8 that the
// database gives and the answer table keeps: a search lists a thousand items of twenty texts.
struct StokSatiri {
    qint64 stokNo = 0;   // STOK_STOKNO
    int durum = 0;       // DURUM
    QByteArray barkod;   // BARKOD
    QByteArray adi;      // ADI
    QByteArray digerAdi; // DIGERADI
    QByteArray oem1, oem2, oem3, oem4, oemNo;
    QByteArray finishKod;   // FINISHKOD
    QByteArray ureticiKodu; // URETICIKODU
    QByteArray marka, model, anaGrup, ozelKod, birim;
    QByteArray barkodNo; // BARKOD_BARKODNO
    QByteArray dpKod, pKod;
    bool resim = false; // RESIM
    int kdv = 0;        // KDV, percent
    bool yeni = false;  // Y
    bool aktif = true;  // for sale; only the quick order's lookup lists other items

    // KALAN, ALINANSIPARIS, VERILENSIPARIS: only for sales representatives, else 0.
    qint64 kalan = 0;
    qint64 alinanSiparis = 0;
    qint64 verilenSiparis = 0;

    Kurus listeFiyat1 = 0;   // LISTEFIYAT1 (and ESKIFIYAT of the campaign list)
    Kurus kampFiyat = 0;     // KAMPFIYAT, 0 when no campaign applies to this customer
    int k = 0;               // K: 1 when the campaign price is the offered price
    Kurus fiyat = 0;         // FIYAT: the campaign price when k > 0, else the list price
    IndirimOranlari oranlar; // IND1..IND4; INDIRIMYAZI is oranlar.yazi()
    Kurus netFiyat = 0;      // NETFIYAT: fiyat after the chained discounts
    Kurus kdvDahil = 0;      // KDVDAHIL: netFiyat with VAT
};
