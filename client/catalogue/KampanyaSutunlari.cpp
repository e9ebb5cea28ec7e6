/*
 * Assembles the campaign grid's column list from the shared UrunSutunu builders: identity columns,
 * the picture, the information columns, then the campaign's own price, flag, discount and status
 * columns. The order of the concatenation below is the order in which the grid shows them. The
 * name lists given to KimlikSutunlari and BilgiSutunlari become those columns' object names.
 */
#include "KampanyaSutunlari.h"

#include "DurumResimleri.h"
#include "UrunSutunu.h"

QList<GridColumn> KampanyaSutunlari() {
    using namespace UrunSutunu;
    // ESKIFIYAT is headed "Liste Fiyatı" and FIYAT carries the campaign price. The Y and K flags
    // share one image set and value list, so they draw alike. INDIRIM goes in through Sunulmayan,
    // while IndirimYazisi supplies the column headed "İndirim Oran". DURUM maps its values with
    // the campaign's own status list.
    return KimlikSutunlari({"cxGridDBColumn25", "cxGridDBColumn26", "cxGridDBColumn30",
                            "cxGridDBColumn32", "cxGridDBColumn31", "cxGridDBColumn33",
                            "cxGridDBColumnSTOK_STOKNO"})
           + QList<GridColumn>{Resimli(QStringLiteral("cxGridDBTableViewkampanyaliRESIM"), "RESIM",
                                       "Resim", DurumResimleri::Resim(),
                                       DurumResimleri::ResimDegerleri())}
           + BilgiSutunlari(
               {"cxGridDBColumn35", "cxGridDBColumn36", "cxGridDBColumn37", "cxGridDBColumn38",
                "cxGridDBColumn39", "cxGridDBColumn40", "cxGridDBColumn41", "cxGridDBColumn42",
                "cxGridDBColumn43", "cxGridDBColumn44", "cxGridDBColumn45", "cxGridDBColumnKALAN",
                "cxGridDBColumn47", "cxGridDBColumn48", "cxGridDBColumn49", "cxGridDBColumn50"})
           + QList<GridColumn>{
               Yazi(QStringLiteral("cxGridDBTableViewkampanyaliESKIFIYAT"), "ESKIFIYAT",
                    "Liste Fiyatı", 2),
               Yazi(QStringLiteral("cxGridDBColumn51"), "FIYAT", "Kampanyalı Fiyatı", 2),
               Resimli(QStringLiteral("cxGridDBColumn52"), "Y", "Yeni", DurumResimleri::Bayraklar(),
                       DurumResimleri::BayrakDegerleri()),
               Resimli(QStringLiteral("cxGridDBColumn53"), "K", "Kampanyalı",
                       DurumResimleri::Bayraklar(), DurumResimleri::BayrakDegerleri()),
               Sunulmayan(QStringLiteral("cxGridDBColumn54"), "INDIRIM", 1),
               IndirimYazisi("cxGridDBTableViewkampanyaliINDIRIMYAZI", "İndirim Oran"),
               Yazi(QStringLiteral("cxGridDBColumn55"), "NETFIYAT", "Net Fiyatı", 2),
               Yazi(QStringLiteral("cxGridDBColumn56"), "KDVDAHIL", "KDV Dahil Fiyat", 2),
               Resimli(QStringLiteral("cxGridDBColumn57"), "DURUM", "Durum",
                       DurumResimleri::Liste(), DurumResimleri::KampanyaDegerleri())};
}
