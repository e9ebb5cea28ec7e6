/*
 * Builds and draws the stacked price text for the stock grid's price cell. Oku reads a row's four
 * price columns, Yazi turns them into lines, Ciz paints those lines into a cell, and Genislik
 * measures the widest line over every row. Ciz and Genislik both format through Yazi with the
 * default locale, so the width measured matches the text drawn.
 */
#include "FiyatBilgisi.h"

#include <DataTable.h>
#include <FormatFloat.h>
#include <GridCell.h>

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace {

QString Para(double deger, const QLocale &locale) {
    return formatFloat(QStringLiteral("#,###,##0.00"), deger, locale);
}

// A null table, a column the table lacks or a negative row reads as 0. A cell with no row, or a
// table without a price column, therefore shows zero prices instead of failing.
double Sayi(const DataTable *table, int satir, QStringView alan) {
    const int c = table ? table->columnIndex(alan) : -1;
    return c < 0 || satir < 0 ? 0.0 : table->real(satir, c);
}

} // namespace

QString FiyatBilgisi::Yazi(const QLocale &locale) const {
    QStringList satirlar{QString::fromUtf8("Liste Fiyatı: ") + Para(listeFiyat, locale)};
    // A zero or negative campaign price leaves its line out, so a row has three lines or four. For
    // example, a list price of 120 with a campaign price of 0 gives only the list, net and VAT
    // lines.
    if (kampanyaFiyat > 0)
        satirlar << QString::fromUtf8("Kampanyalı Fiyat: ") + Para(kampanyaFiyat, locale);
    satirlar << QStringLiteral("NetFiyat: ") + Para(netFiyat, locale)
             << QStringLiteral("KDV li Fiyat: ") + Para(kdvDahil, locale);
    return satirlar.join(u'\n');
}

FiyatBilgisi FiyatBilgisi::Oku(const DataTable *table, int satir) {
    return {Sayi(table, satir, u"LISTEFIYAT1"), Sayi(table, satir, u"KAMPFIYAT"),
            Sayi(table, satir, u"NETFIYAT"), Sayi(table, satir, u"KDVDAHIL")};
}

FiyatBilgisi FiyatBilgisi::Oku(const GridCell &cell) {
    return Oku(cell.table, cell.row);
}

int FiyatBilgisi::Genislik(const DataTable *table, const QFontMetrics &yazi) {
    int genislik = 0;
    // A null or empty table leaves genislik at 0, so the result is the margins alone: 2 * 10 + 4 =
    // 24.
    for (int satir = 0; table && satir < table->rowCount(); ++satir) {
        for (const QString &s : Oku(table, satir).Yazi(QLocale()).split(u'\n'))
            genislik = std::max(genislik, yazi.horizontalAdvance(s));
    }
    return genislik + 2 * Kenar + 4;
}

bool FiyatBilgisi::Ciz(const GridCell &cell) {
    QPainter &p = *cell.painter;
    p.fillRect(cell.rect, cell.background);
    p.setFont(cell.font);
    p.setPen(cell.text);
    // The text area loses Kenar on each side, the same margin that Genislik adds to the measured
    // width.
    p.drawText(cell.rect.adjusted(Kenar, 0, -Kenar, 0),
               Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, Oku(cell).Yazi(QLocale()));
    return true;
}
