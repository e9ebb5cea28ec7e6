/*
 * Assembles the new products grid's columns: the shared identity run, the shared information run,
 * then this list's own price columns, concatenated in display order.
 */
#include "YeniSutunlari.h"

#include "DurumResimleri.h"
#include "UrunSutunu.h"

QList<GridColumn> YeniSutunlari() {
    using namespace UrunSutunu;
    // Names follow each run's column order, not their numbering: cxGridDBColumn5 names Barkod and
    // cxGridDBColumn4 names Açıklama. The price run ends with a hidden, unoffered INDIRIM, then
    // net and VAT-inclusive prices; the latter weighs 2 here against 3 in the stock grid.
    return KimlikSutunlari({"cxGridDBColumn1", "cxGridDBColumn2", "cxGridDBColumn3",
                            "cxGridDBColumn5", "cxGridDBColumn4", "cxGridDBColumn6",
                            "cxGridDBColumn7"})
           + BilgiSutunlari(
               {"cxGridDBColumn8", "cxGridDBColumn9", "cxGridDBColumn10", "cxGridDBColumn11",
                "cxGridDBColumn12", "cxGridDBColumn13", "cxGridDBColumn14", "cxGridDBColumn15",
                "cxGridDBColumn16", "cxGridDBColumn17", "cxGridDBColumn18", "cxGridDBColumn19",
                "cxGridDBColumn20", "cxGridDBColumn21", "cxGridDBColumn22", "cxGridDBColumn23"})
           + QList<GridColumn>{
               Yazi(QStringLiteral("cxGridDBColumn24"), "FIYAT", "Liste Fiyatı2", 2, false),
               Resimli(QStringLiteral("cxGridDBTableView5K"), "K", "Kampanyalı",
                       DurumResimleri::Bayraklar(), DurumResimleri::EvetDegeri()),
               Yazi(QStringLiteral("cxGridDBTableView5LISTEFIYAT1"), "LISTEFIYAT1", "Liste Fiyatı",
                    2),
               Yazi(QStringLiteral("cxGridDBTableView5KAMPFIYAT"), "KAMPFIYAT", "Kampanyalı Fiyatı",
                    2),
               IndirimYazisi("cxGridDBTableView5INDIRIMYAZI", "Indirim Oran"),
               Sunulmayan(QStringLiteral("cxGridDBColumn27"), "INDIRIM", 1),
               Yazi(QStringLiteral("cxGridDBColumn28"), "NETFIYAT", "Net Fiyatı", 2),
               Yazi(QStringLiteral("cxGridDBColumn29"), "KDVDAHIL", "KDV Dahil Fiyat", 2)};
}
