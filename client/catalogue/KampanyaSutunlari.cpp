#include "KampanyaSutunlari.h"

#include "DurumResimleri.h"
#include "UrunSutunu.h"

namespace {

QString Ad(const char *ad) {
    return QLatin1String(ad);
}

} // namespace

QList<GridColumn> KampanyaSutunlari() {
    using namespace UrunSutunu;
    GridColumn oem1 = Yazi(Ad("cxGridDBColumn25"), "OEM1", "Oem1", 2, false);
    oem1.footerSummary = GridSummary::Count;
    GridColumn indirim =
        Yazi(Ad("cxGridDBTableViewkampanyaliINDIRIMYAZI"), "INDIRIMYAZI", "İndirim Oran", 2);
    indirim.alignment = Qt::AlignHCenter;
    return {oem1,
            Yazi(Ad("cxGridDBColumn26"), "OEM2", "Oem2", 2, false),
            Yazi(Ad("cxGridDBColumn30"), "OEM3", "Oem3", 2, false),
            Yazi(Ad("cxGridDBColumn32"), "BARKOD", "Barkod", 2),
            Yazi(Ad("cxGridDBColumn31"), "ADI", "Açıklama", 3),
            Yazi(Ad("cxGridDBColumn33"), "OEM4", "Oem4", 2, false),
            Sunulmayan(Ad("cxGridDBColumnSTOK_STOKNO"), "STOK_STOKNO", 1),
            Resimli(Ad("cxGridDBTableViewkampanyaliRESIM"), "RESIM", "Resim",
                    DurumResimleri::Resim(), DurumResimleri::ResimDegerleri()),
            Yazi(Ad("cxGridDBColumn35"), "FINISHKOD", "Finish Kod", 2),
            Yazi(Ad("cxGridDBColumn36"), "URETICIKODU", "Üretici Kod", 2, false),
            Sunulmayan(Ad("cxGridDBColumn37"), "BARKOD_BARKODNO", 1),
            Yazi(Ad("cxGridDBColumn38"), "DIGERADI", "Diğer Adı", 3, false),
            Sunulmayan(Ad("cxGridDBColumn39"), "DPKOD", 2),
            Yazi(Ad("cxGridDBColumn40"), "OEMNO", "Oem No", 2, false),
            Yazi(Ad("cxGridDBColumn41"), "BIRIM", "Birim", 1),
            Yazi(Ad("cxGridDBColumn42"), "MARKA", "Marka", 2),
            Yazi(Ad("cxGridDBColumn43"), "MODEL", "Model", 2),
            Yazi(Ad("cxGridDBColumn44"), "ANAGRUP", "Ana Grup", 2, false),
            Yazi(Ad("cxGridDBColumn45"), "OZELKOD", "Özel Kod", 2, false),
            Sunulmayan(Ad("cxGridDBColumnKALAN"), "KALAN", 1),
            Sunulmayan(Ad("cxGridDBColumn47"), "PKOD", 1),
            Yazi(Ad("cxGridDBColumn48"), "KDV", "", 1, false),
            Sunulmayan(Ad("cxGridDBColumn49"), "ALINANSIPARIS", 1),
            Sunulmayan(Ad("cxGridDBColumn50"), "VERILENSIPARIS", 1),
            Yazi(Ad("cxGridDBTableViewkampanyaliESKIFIYAT"), "ESKIFIYAT", "Liste Fiyatı", 2),
            Yazi(Ad("cxGridDBColumn51"), "FIYAT", "Kampanyalı Fiyatı", 2),
            Resimli(Ad("cxGridDBColumn52"), "Y", "Yeni", DurumResimleri::Bayraklar(),
                    DurumResimleri::BayrakDegerleri()),
            Resimli(Ad("cxGridDBColumn53"), "K", "Kampanyalı", DurumResimleri::Bayraklar(),
                    DurumResimleri::BayrakDegerleri()),
            Sunulmayan(Ad("cxGridDBColumn54"), "INDIRIM", 1),
            indirim,
            Yazi(Ad("cxGridDBColumn55"), "NETFIYAT", "Net Fiyatı", 2),
            Yazi(Ad("cxGridDBColumn56"), "KDVDAHIL", "KDV Dahil Fiyat", 2),
            Resimli(Ad("cxGridDBColumn57"), "DURUM", "Durum", DurumResimleri::Liste(),
                    DurumResimleri::KampanyaDegerleri())};
}
