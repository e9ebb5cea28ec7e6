/*
 * Computes the order totals over every row of a DataTable and formats amounts with the user's
 * locale. For example, line totals of 100, discounts of 10 and VAT of 18 give an Ara Toplam of 90
 * and a Genel Toplam of 108.
 */
#include "SiparisToplamlari.h"

#include <DataTable.h>
#include <FormatFloat.h>
#include <Yuvarla.h>

#include <QLocale>

SiparisToplamlari SiparisToplamlari::Hesapla(DataTable &satirlar) {
    SiparisToplamlari t;
    const int tutar = satirlar.columnIndex(u"TUTAR");
    const int indirim = satirlar.columnIndex(u"INDIRIMTUTAR");
    const int vergi = satirlar.columnIndex(u"VERGITUTARI");
    // columnIndex gives a negative index for a missing column, and that column then adds 0.0 on
    // every row.
    const auto deger = [&satirlar](int r, int c) { return c < 0 ? 0.0 : satirlar.real(r, c); };
    for (int r = 0; r < satirlar.rowCount(); ++r) {
        satirlar.setCurrentRow(r);
        t.toplam = Yuvarla(t.toplam + deger(r, tutar));
        t.indirim = Yuvarla(t.indirim + deger(r, indirim));
        t.vergi = Yuvarla(t.vergi + deger(r, vergi));
    }
    satirlar.setCurrentRow(satirlar.rowCount());
    t.araToplam = Yuvarla(t.toplam - t.indirim);
    t.genelToplam = Yuvarla(t.araToplam + t.vergi);
    return t;
}

QString SiparisToplamlari::Yaz(double deger) {
    return formatFloat(QStringLiteral("#,###,##0.00"), deger, QLocale());
}

QString SiparisToplamlari::GenelYaz(double deger) {
    return formatFloat(QStringLiteral("#,###,##00.00"), deger, QLocale());
}
