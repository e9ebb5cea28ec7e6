#include "UrunSutunu.h"

namespace UrunSutunu {

GridColumn Yazi(const QString &ad, const char *alan, const char *baslik, int agirlik,
                bool gorunur) {
    GridColumn sutun;
    sutun.name = ad;
    sutun.field = QLatin1String(alan);
    sutun.caption = QString::fromUtf8(baslik);
    sutun.tag = agirlik;
    sutun.width = 64 * agirlik;
    sutun.visible = gorunur;
    sutun.wordWrap = true;
    return sutun;
}

GridColumn Sunulmayan(const QString &ad, const char *alan, int agirlik) {
    GridColumn sutun = Yazi(ad, alan, "", agirlik, false);
    sutun.offered = false;
    return sutun;
}

GridColumn Resimli(const QString &ad, const char *alan, const char *baslik,
                   const QList<QPixmap> &resimler, const QHash<QString, int> &degerler) {
    GridColumn sutun = Yazi(ad, alan, baslik, 1);
    sutun.images = resimler;
    sutun.imageByValue = degerler;
    sutun.wordWrap = false;
    sutun.incrementalSearch = false;
    return sutun;
}

} // namespace UrunSutunu
