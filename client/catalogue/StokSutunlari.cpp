/*
 * Builds the stock grid's column list in display order. Each column's name is the shared prefix
 * followed by its field, and the three helpers here only add that prefix before handing the
 * column's shape to UrunSutunu. The drawn "Fiyat Bilgisi" column is the one built by hand. Which
 * price columns and whether the drawn one end up shown is settled later by the layout, not here.
 */
#include "StokSutunlari.h"

#include "DurumResimleri.h"
#include "FiyatBilgisi.h"
#include "UrunSutunu.h"

namespace {

// Every name is this prefix plus the field, so the barcode column is named
// "cxGrid1DBTableView1BARKOD" and bound to BARKOD.
const QString onEk = QStringLiteral("cxGrid1DBTableView1");

// The stock grid's columns are named after their field.
GridColumn Sutun(const char *alan, const char *baslik, int agirlik, bool gorunur = true) {
    return UrunSutunu::Yazi(onEk + QLatin1String(alan), alan, baslik, agirlik, gorunur);
}

GridColumn Sunulmayan(const char *alan, int agirlik) {
    return UrunSutunu::Sunulmayan(onEk + QLatin1String(alan), alan, agirlik);
}

GridColumn Resimli(const char *alan, const char *baslik, const QList<QPixmap> &resimler,
                   const QHash<QString, int> &degerler) {
    return UrunSutunu::Resimli(onEk + QLatin1String(alan), alan, baslik, resimler, degerler);
}

// The one column with no field: it starts hidden at 150 px with tag 2, and FiyatBilgisi::Ciz
// paints its cells.
GridColumn FiyatBilgisiSutunu() {
    GridColumn sutun;
    sutun.name = onEk + QStringLiteral("FiyatBilgisi");
    sutun.caption = QStringLiteral("Fiyat Bilgisi");
    sutun.tag = 2;
    sutun.width = 150;
    sutun.visible = false;
    sutun.customDraw = &FiyatBilgisi::Ciz;
    return sutun;
}

} // namespace

QList<GridColumn> StokSutunlari() {
    // The footer's row count sits under the barcode column, which starts visible, unlike the three
    // OEM columns before it.
    GridColumn barkod = Sutun("BARKOD", "Barkod", 2);
    barkod.footerSummary = GridSummary::Count;
    // Built like UrunSutunu::IndirimYazisi, centred, but named with this grid's prefix.
    GridColumn indirim = Sutun("INDIRIMYAZI", "İndirim Oran", 2);
    indirim.alignment = Qt::AlignHCenter;
    // Order here is display order. Sunulmayan columns are hidden and kept out of the chooser.
    // FIYAT shares the caption "Liste Fiyatı" with LISTEFIYAT1 but starts hidden, and the KDV
    // column has an empty caption and starts hidden.
    return {
        Resimli("DURUM", "Durum", DurumResimleri::Liste(), DurumResimleri::StokDegerleri()),
        Sutun("OEM1", "Oem1", 2, false),
        Sutun("OEM2", "Oem2", 2, false),
        Sutun("OEM3", "Oem3", 2, false),
        barkod,
        Sutun("ADI", "Açıklama", 3),
        Sutun("OEM4", "Oem4", 2, false),
        Sunulmayan("STOK_STOKNO", 1),
        Sutun("FINISHKOD", "Finish Kod", 2, false),
        Sutun("URETICIKODU", "Üretici Kod", 2, false),
        Resimli("RESIM", "Resim", DurumResimleri::Resim(), DurumResimleri::ResimDegerleri()),
        Sunulmayan("BARKOD_BARKODNO", 1),
        Sutun("DIGERADI", "Diğer Adı", 3, false),
        Sunulmayan("DPKOD", 2),
        Sutun("OEMNO", "Oem No", 2, false),
        Sutun("BIRIM", "Birim", 1, false),
        Sutun("MARKA", "Marka", 2),
        Sutun("MODEL", "Model", 2),
        Sutun("ANAGRUP", "Ana Grup", 2, false),
        Sutun("OZELKOD", "Özel Kod", 2),
        Sunulmayan("KALAN", 1),
        Sunulmayan("PKOD", 1),
        Sutun("KDV", "", 1, false),
        Sunulmayan("ALINANSIPARIS", 1),
        Sunulmayan("VERILENSIPARIS", 1),
        Sutun("LISTEFIYAT1", "Liste Fiyatı", 2),
        Sutun("KAMPFIYAT", "Kampanyalı Fiyat", 2),
        Sutun("FIYAT", "Liste Fiyatı", 2, false),
        Resimli("Y", "Yeni", DurumResimleri::Bayraklar(), DurumResimleri::BayrakDegerleri()),
        Resimli("K", "Kampanyalı", DurumResimleri::Bayraklar(), DurumResimleri::BayrakDegerleri()),
        indirim,
        Sutun("NETFIYAT", "Net Fiyatı", 2),
        Sutun("KDVDAHIL", "KDV Dahil Fiyat", 3),
        FiyatBilgisiSutunu()};
}
