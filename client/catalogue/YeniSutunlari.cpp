#include "YeniSutunlari.h"

#include "DurumResimleri.h"
#include "UrunSutunu.h"

namespace {

QString Ad(const char *ad) {
    return QLatin1String(ad);
}

} // namespace

QList<GridColumn> YeniSutunlari() {
    using namespace UrunSutunu;
    GridColumn oem1 = Yazi(Ad("cxGridDBColumn1"), "OEM1", "Oem1", 2, false);
    oem1.footerSummary = GridSummary::Count;
    GridColumn indirim =
        Yazi(Ad("cxGridDBTableView5INDIRIMYAZI"), "INDIRIMYAZI", "Indirim Oran", 2);
    indirim.alignment = Qt::AlignHCenter;
    return {oem1,
            Yazi(Ad("cxGridDBColumn2"), "OEM2", "Oem2", 2, false),
            Yazi(Ad("cxGridDBColumn3"), "OEM3", "Oem3", 2, false),
            Yazi(Ad("cxGridDBColumn5"), "BARKOD", "Barkod", 2),
            Yazi(Ad("cxGridDBColumn4"), "ADI", "Açıklama", 3),
            Yazi(Ad("cxGridDBColumn6"), "OEM4", "Oem4", 2, false),
            Sunulmayan(Ad("cxGridDBColumn7"), "STOK_STOKNO", 1),
            Yazi(Ad("cxGridDBColumn8"), "FINISHKOD", "Finish Kod", 2),
            Yazi(Ad("cxGridDBColumn9"), "URETICIKODU", "Üretici Kod", 2, false),
            Sunulmayan(Ad("cxGridDBColumn10"), "BARKOD_BARKODNO", 1),
            Yazi(Ad("cxGridDBColumn11"), "DIGERADI", "Diğer Adı", 3, false),
            Sunulmayan(Ad("cxGridDBColumn12"), "DPKOD", 2),
            Yazi(Ad("cxGridDBColumn13"), "OEMNO", "Oem No", 2, false),
            Yazi(Ad("cxGridDBColumn14"), "BIRIM", "Birim", 1),
            Yazi(Ad("cxGridDBColumn15"), "MARKA", "Marka", 2),
            Yazi(Ad("cxGridDBColumn16"), "MODEL", "Model", 2),
            Yazi(Ad("cxGridDBColumn17"), "ANAGRUP", "Ana Grup", 2, false),
            Yazi(Ad("cxGridDBColumn18"), "OZELKOD", "Özel Kod", 2, false),
            Sunulmayan(Ad("cxGridDBColumn19"), "KALAN", 1),
            Sunulmayan(Ad("cxGridDBColumn20"), "PKOD", 1),
            Yazi(Ad("cxGridDBColumn21"), "KDV", "", 1, false),
            Sunulmayan(Ad("cxGridDBColumn22"), "ALINANSIPARIS", 1),
            Sunulmayan(Ad("cxGridDBColumn23"), "VERILENSIPARIS", 1),
            Yazi(Ad("cxGridDBColumn24"), "FIYAT", "Liste Fiyatı2", 2, false),
            Resimli(Ad("cxGridDBTableView5K"), "K", "Kampanyalı", DurumResimleri::Bayraklar(),
                    DurumResimleri::EvetDegeri()),
            Yazi(Ad("cxGridDBTableView5LISTEFIYAT1"), "LISTEFIYAT1", "Liste Fiyatı", 2),
            Yazi(Ad("cxGridDBTableView5KAMPFIYAT"), "KAMPFIYAT", "Kampanyalı Fiyatı", 2),
            indirim,
            Sunulmayan(Ad("cxGridDBColumn27"), "INDIRIM", 1),
            Yazi(Ad("cxGridDBColumn28"), "NETFIYAT", "Net Fiyatı", 2),
            Yazi(Ad("cxGridDBColumn29"), "KDVDAHIL", "KDV Dahil Fiyat", 2)};
}
