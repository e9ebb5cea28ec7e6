/*
 * Column factories shared by the product grids. Yazi is the base shape from weightedColumn plus a
 * starting visibility. Sunulmayan and Resimli build on Yazi and change only the offered flag or
 * the picture fields. KimlikSutunlari and BilgiSutunlari return fixed runs whose fields, captions
 * and weights are the same for every list; only the designed names come from the caller, in the
 * order of the returned list.
 */
#include "UrunSutunu.h"

#include <WeightedColumn.h>

namespace UrunSutunu {

GridColumn Yazi(const QString &ad, const char *alan, const char *baslik, int agirlik,
                bool gorunur) {
    GridColumn sutun = weightedColumn(ad, alan, baslik, agirlik);
    sutun.visible = gorunur;
    return sutun;
}

GridColumn Sunulmayan(const QString &ad, const char *alan, int agirlik) {
    // An empty caption and hidden; offered false keeps it out of the column chooser as well.
    GridColumn sutun = Yazi(ad, alan, "", agirlik, false);
    sutun.offered = false;
    return sutun;
}

GridColumn Resimli(const QString &ad, const char *alan, const char *baslik,
                   const QList<QPixmap> &resimler, const QHash<QString, int> &degerler) {
    // Picture columns always weigh 1, start visible and have incremental search turned off.
    GridColumn sutun = Yazi(ad, alan, baslik, 1);
    sutun.images = resimler;
    sutun.imageByValue = degerler;
    sutun.incrementalSearch = false;
    return sutun;
}

QList<GridColumn> KimlikSutunlari(const std::array<const char *, 7> &adlar) {
    // The index fixes which name goes to which column: adlar[0] names Oem1 and adlar[6] names the
    // stock number.
    const auto ad = [&adlar](int i) { return QLatin1String(adlar[size_t(i)]); };
    GridColumn oem1 = Yazi(ad(0), "OEM1", "Oem1", 2, false);
    // The footer count sits on the first column, Oem1, even though it starts hidden.
    oem1.footerSummary = GridSummary::Count;
    return {oem1,
            Yazi(ad(1), "OEM2", "Oem2", 2, false),
            Yazi(ad(2), "OEM3", "Oem3", 2, false),
            Yazi(ad(3), "BARKOD", "Barkod", 2),
            Yazi(ad(4), "ADI", "Açıklama", 3),
            Yazi(ad(5), "OEM4", "Oem4", 2, false),
            Sunulmayan(ad(6), "STOK_STOKNO", 1)};
}

QList<GridColumn> BilgiSutunlari(const std::array<const char *, 16> &adlar) {
    const auto ad = [&adlar](int i) { return QLatin1String(adlar[size_t(i)]); };
    // Unlike the stock grid, Finish Kod and Birim start visible here and Özel Kod starts hidden.
    return {Yazi(ad(0), "FINISHKOD", "Finish Kod", 2),
            Yazi(ad(1), "URETICIKODU", "Üretici Kod", 2, false),
            Sunulmayan(ad(2), "BARKOD_BARKODNO", 1),
            Yazi(ad(3), "DIGERADI", "Diğer Adı", 3, false),
            Sunulmayan(ad(4), "DPKOD", 2),
            Yazi(ad(5), "OEMNO", "Oem No", 2, false),
            Yazi(ad(6), "BIRIM", "Birim", 1),
            Yazi(ad(7), "MARKA", "Marka", 2),
            Yazi(ad(8), "MODEL", "Model", 2),
            Yazi(ad(9), "ANAGRUP", "Ana Grup", 2, false),
            Yazi(ad(10), "OZELKOD", "Özel Kod", 2, false),
            Sunulmayan(ad(11), "KALAN", 1),
            Sunulmayan(ad(12), "PKOD", 1),
            Yazi(ad(13), "KDV", "", 1, false),
            Sunulmayan(ad(14), "ALINANSIPARIS", 1),
            Sunulmayan(ad(15), "VERILENSIPARIS", 1)};
}

GridColumn IndirimYazisi(const char *ad, const char *baslik) {
    // The field is always INDIRIMYAZI and the weight always 2; only the name and caption differ
    // per list.
    GridColumn sutun = Yazi(QLatin1String(ad), "INDIRIMYAZI", baslik, 2);
    sutun.alignment = Qt::AlignHCenter;
    return sutun;
}

} // namespace UrunSutunu
