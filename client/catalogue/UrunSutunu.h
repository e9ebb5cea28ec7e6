#pragma once

#include <GridColumn.h>

#include <QHash>
#include <QList>
#include <QPixmap>

#include <array>

// The kinds of column that the product grids (stock list, new and campaign products) are
// made of, by designed name, field, caption and weight (the column's share in the width rule).
namespace UrunSutunu {

// Wrapped text, vertically centred; shown or hidden at first, offered in the column chooser.
GridColumn Yazi(const QString &ad, const char *alan, const char *baslik, int agirlik,
                bool gorunur = true);
// Hidden and not offered; only the role rules show it.
GridColumn Sunulmayan(const QString &ad, const char *alan, int agirlik);
// A picture per value, centred, no text.
GridColumn Resimli(const QString &ad, const char *alan, const char *baslik,
                   const QList<QPixmap> &resimler, const QHash<QString, int> &degerler);

// The new and campaign products lists share two runs of columns, each list naming them in
// its own designed names, in the order given here.
// "Oem1" to "Oem3", "Barkod", "Açıklama", "Oem4" and the hidden stock number; the footer
// counts the rows under the hidden "Oem1".
QList<GridColumn> KimlikSutunlari(const std::array<const char *, 7> &adlar);
// "Finish Kod" to "Özel Kod", then the stock on hand, PKOD, KDV and the order quantities.
QList<GridColumn> BilgiSutunlari(const std::array<const char *, 16> &adlar);
// The discount rates as text, centred.
GridColumn IndirimYazisi(const char *ad, const char *baslik);

} // namespace UrunSutunu
