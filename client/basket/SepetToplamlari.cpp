/*
 * Computes the basket page's five totals from its lines, counting only ticked ones and rounding
 * each running sum as it goes.
 */
#include "SepetToplamlari.h"

#include <DataTable.h>
#include <Yuvarla.h>

SepetToplamlari SepetToplamlari::Hesapla(DataTable &sepet) {
    SepetToplamlari t;
    const int sec = sepet.columnIndex(u"SEC");
    const int tutar = sepet.columnIndex(u"TUTAR");
    const int indirim = sepet.columnIndex(u"INDIRIMTUTAR");
    const int vergi = sepet.columnIndex(u"VERGITUTARI");
    // A missing amount column reads as 0 for every line.
    const auto deger = [&sepet](int row, int col) { return col < 0 ? 0.0 : sepet.real(row, col); };
    for (int r = 0; r < sepet.rowCount(); ++r) {
        sepet.setCurrentRow(r);
        // Without a SEC column no line counts, so all five totals stay 0.
        if (sec < 0 || sepet.isNull(r, sec) || sepet.real(r, sec) != 1)
            continue;
        t.toplam = Yuvarla(t.toplam + deger(r, tutar));
        t.indirim = Yuvarla(t.indirim + deger(r, indirim));
        t.vergi = Yuvarla(t.vergi + deger(r, vergi));
    }
    sepet.setCurrentRow(sepet.rowCount());
    t.araToplam = Yuvarla(t.toplam - t.indirim);
    t.genelToplam = Yuvarla(t.vergi + t.araToplam);
    return t;
}
