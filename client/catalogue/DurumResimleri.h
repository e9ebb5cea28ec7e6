#pragma once

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QString>

// The 24 × 24 picture lists of the product grids, drawn from the same pictures as the
// status legend under the tabs, so a dealer reads the grid with the legend.
class DurumResimleri {
public:
    static constexpr int Boy = 24;

    // The stock status list `imagedurum`: 0 in stock, 1 special order, 2 on the way,
    // 3 other, 4 none, 5 in supply, 8 call us, 10 critical; the rest stay empty.
    static QList<QPixmap> Liste();
    // Status value → picture, in the stock grids and in the basket.
    static QHash<QString, int> StokDegerleri();
    static QHash<QString, int> SepetDegerleri();
    static QHash<QString, int> KampanyaDegerleri();

    // The yes/no flag list: 0 "Hayır", 1 "Evet"; the values are the flag itself.
    static QList<QPixmap> Bayraklar();
    static QHash<QString, int> BayrakDegerleri();
    // Only 1 shows a flag ("Evet"); 0 shows nothing.
    static QHash<QString, int> EvetDegeri();

    // The picture list `resim`: 1 shows that the product has a picture, 0 shows nothing.
    static QList<QPixmap> Resim();
    static QHash<QString, int> ResimDegerleri();

private:
    static QPixmap Ciz(const char *ad);
};
