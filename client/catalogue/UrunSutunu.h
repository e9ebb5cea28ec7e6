#pragma once

#include <GridColumn.h>

#include <QHash>
#include <QList>
#include <QPixmap>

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

} // namespace UrunSutunu
