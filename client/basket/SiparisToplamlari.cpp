/*
 * Computes the five totals under a grid of order lines, over either the ticked lines or all of
 * them, and formats amounts for the order windows using the default locale's separators.
 */
#include "SiparisToplamlari.h"

#include <DataTable.h>
#include <FormatFloat.h>
#include <Yuvarla.h>

#include <QLocale>

SiparisToplamlari SiparisToplamlari::Hesapla(DataTable &satirlar, Satirlar hangileri) {
    SiparisToplamlari t;
    const int sec = satirlar.columnIndex(u"SEC");
    const int tutar = satirlar.columnIndex(u"TUTAR");
    const int indirim = satirlar.columnIndex(u"INDIRIMTUTAR");
    const int vergi = satirlar.columnIndex(u"VERGITUTARI");
    const auto deger = [&satirlar](int r, int c) { return c < 0 ? 0.0 : satirlar.real(r, c); };
    // With Hepsi every row counts, even when there is no SEC column. With Isaretli a row counts
    // only when SEC exists, is not null and equals exactly 1, so a 0 or a 2 is skipped.
    const auto sayilir = [&](int r) {
        return hangileri == Satirlar::Hepsi
               || (sec >= 0 && !satirlar.isNull(r, sec) && satirlar.real(r, sec) == 1);
    };
    for (int r = 0; r < satirlar.rowCount(); ++r) {
        satirlar.setCurrentRow(r);
        if (!sayilir(r))
            continue;
        t.toplam = Yuvarla(t.toplam + deger(r, tutar));
        t.indirim = Yuvarla(t.indirim + deger(r, indirim));
        t.vergi = Yuvarla(t.vergi + deger(r, vergi));
    }
    satirlar.setCurrentRow(satirlar.rowCount());
    t.araToplam = Yuvarla(t.toplam - t.indirim);
    // Both derived totals are rounded again, so they stay at two decimals even when the
    // subtraction leaves floating-point noise.
    t.genelToplam = Yuvarla(t.araToplam + t.vergi);
    return t;
}

QString SiparisToplamlari::Yaz(double deger) {
    // QLocale() is the default locale, so the grouping and decimal signs follow the system
    // settings.
    return formatFloat(QStringLiteral("#,###,##0.00"), deger, QLocale());
}

QString SiparisToplamlari::GenelYaz(double deger) {
    return formatFloat(QStringLiteral("#,###,##00.00"), deger, QLocale());
}
