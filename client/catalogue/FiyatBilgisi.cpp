#include "FiyatBilgisi.h"

#include <DataTable.h>
#include <FormatFloat.h>
#include <GridCell.h>

#include <QPainter>
#include <QStringList>

namespace {

QString Para(double deger, const QLocale &locale) {
    return formatFloat(QStringLiteral("#,###,##0.00"), deger, locale);
}

double Sayi(const GridCell &cell, QStringView alan) {
    const int c = cell.table ? cell.table->columnIndex(alan) : -1;
    return c < 0 || cell.row < 0 ? 0.0 : cell.table->real(cell.row, c);
}

} // namespace

QString FiyatBilgisi::Yazi(const QLocale &locale) const {
    QStringList satirlar{QString::fromUtf8("Liste Fiyatı: ") + Para(listeFiyat, locale)};
    if (kampanyaFiyat > 0)
        satirlar << QString::fromUtf8("Kampanyalı Fiyat: ") + Para(kampanyaFiyat, locale);
    satirlar << QStringLiteral("NetFiyat: ") + Para(netFiyat, locale)
             << QStringLiteral("KDV li Fiyat: ") + Para(kdvDahil, locale);
    return satirlar.join(u'\n');
}

FiyatBilgisi FiyatBilgisi::Oku(const GridCell &cell) {
    return {Sayi(cell, u"LISTEFIYAT1"), Sayi(cell, u"KAMPFIYAT"), Sayi(cell, u"NETFIYAT"),
            Sayi(cell, u"KDVDAHIL")};
}

bool FiyatBilgisi::Ciz(const GridCell &cell) {
    QPainter &p = *cell.painter;
    p.fillRect(cell.rect, cell.background);
    p.setFont(cell.font);
    p.setPen(cell.text);
    p.drawText(cell.rect.adjusted(10, 0, -10, 0),
               Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, Oku(cell).Yazi(QLocale()));
    return true;
}
