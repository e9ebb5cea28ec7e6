/*
 * Reads one row of a product grid's table into an UrunSatiri by column name, so a table that lacks
 * a column still yields a product: a missing text column leaves its field empty and a missing
 * number column gives zero.
 */
#include "UrunSatiri.h"

#include <DataTable.h>

UrunSatiri UrunSatiri::Oku(const DataTable &tablo, int satir) {
    const auto yazi = [&](QStringView alan) {
        const int c = tablo.columnIndex(alan);
        return c < 0 ? QString() : tablo.text(satir, c);
    };
    const auto sayi = [&](QStringView alan) {
        const int c = tablo.columnIndex(alan);
        return c < 0 ? 0.0 : tablo.real(satir, c);
    };
    UrunSatiri urun;
    // The stock number and the campaign mark are read as reals and cut to whole numbers by int(),
    // so 1234.0 gives 1234.
    urun.stokno = int(sayi(u"STOK_STOKNO"));
    urun.barkod = yazi(u"BARKOD");
    urun.adi = yazi(u"ADI");
    urun.marka = yazi(u"MARKA");
    urun.finishkod = yazi(u"FINISHKOD");
    urun.model = yazi(u"MODEL");
    urun.kdv = sayi(u"KDV");
    urun.fiyat = sayi(u"FIYAT");
    urun.oranlar = {sayi(u"IND1"), sayi(u"IND2"), sayi(u"IND3"), sayi(u"IND4")};
    urun.indirimyazi = yazi(u"INDIRIMYAZI");
    urun.k = int(sayi(u"K"));
    return urun;
}
