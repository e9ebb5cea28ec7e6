/*
 * Builds the basket grid's column list: the shown columns in the order the grid lays them out,
 * each with its caption, tag and width, followed by the hidden ones. Every hidden column gets tag
 * 1 and width 84 unless changed afterwards, and is either offered in the column chooser or kept
 * out of it. The footer counts the order dates and sums the quantities and net amounts. A column's
 * status image is chosen from its value.
 */
#include "SepetSutunlari.h"

#include <DurumResimleri.h>

namespace {

// The column's name is the field prefixed with "cxGridDBTableView1", so "SEC" becomes
// "cxGridDBTableView1SEC". The caption is read as UTF-8 because captions carry Turkish letters.
// Members not set here keep GridColumn's defaults.
GridColumn Sutun(const char *alan, const char *baslik, int etiket, int genislik) {
    GridColumn sutun;
    sutun.field = QLatin1String(alan);
    sutun.name = QStringLiteral("cxGridDBTableView1") + sutun.field;
    sutun.caption = QString::fromUtf8(baslik);
    sutun.tag = etiket;
    sutun.width = genislik;
    return sutun;
}

// A hidden column always starts with tag 1 and width 84. The sunulur flag alone decides whether
// the column chooser lists it.
GridColumn Gizli(const char *alan, const char *baslik, bool sunulur) {
    GridColumn sutun = Sutun(alan, baslik, 1, 84);
    sutun.visible = false;
    sutun.offered = sunulur;
    return sutun;
}

QList<GridColumn> GorunenSutunlar() {
    // SEC is the tick column the totals read. It is a checkbox that is kept out of the column
    // chooser and out of incremental search.
    GridColumn sec = Sutun("SEC", "Seç", 1, 74);
    sec.checkBox = true;
    sec.offered = false;
    sec.incrementalSearch = false;
    // Footer summaries: a row count under the order date, and sums under quantity and net amount.
    GridColumn tarih = Sutun("VERILISTARIHI", "Sipariş Tarihi", 1, 84);
    tarih.footerSummary = GridSummary::Count;
    GridColumn miktar = Sutun("MIKTAR", "Miktar", 1, 84);
    miktar.footerSummary = GridSummary::Sum;
    GridColumn indirim = Sutun("INDIRIMYAZI", "İndirim Oran", 2, 100);
    indirim.alignment = Qt::AlignHCenter;
    GridColumn net = Sutun("NETTUTAR", "Net Tutar", 1, 84);
    net.footerSummary = GridSummary::Sum;
    GridColumn durum = Sutun("DURUM", "Durum", 1, 74);
    // DURUM shows an image from the shared status image list rather than text, picked through the
    // basket's value-to-image mapping.
    durum.images = DurumResimleri::Liste();
    durum.imageByValue = DurumResimleri::SepetDegerleri();
    // The order of this list is the order of the columns on the grid. KDV has an empty caption.
    return {sec,
            tarih,
            Sutun("BARKOD", "Barkod", 2, 196),
            Sutun("FINISHKOD", "FinishKod", 2, 169),
            Sutun("OEMNO", "OEMNo", 2, 178),
            Sutun("STOKADI", "Stok Açıklama", 3, 291),
            miktar,
            Sutun("BIRIMFIYAT", "Birim Fiyat", 1, 84),
            Sutun("TUTAR", "Tutar", 1, 84),
            indirim,
            Sutun("NETBIRIMFIYAT", "Net Fiyat", 1, 84),
            Sutun("KDV", "", 1, 84),
            Sutun("VERGITUTARI", "Vergi Tutarı", 1, 84),
            net,
            Sutun("VEREN", "Veren", 1, 133),
            durum};
}

QList<GridColumn> GizliSutunlar() {
    // KALAN is built through Gizli and then narrowed from 84 to 74.
    GridColumn kalan = Gizli("KALAN", "Kalan", false);
    kalan.width = 74;
    return {Gizli("SIRANO", "", false),
            Gizli("SIPARISNO", "Sipariş No", true),
            Gizli("CARINO", "", false),
            Gizli("TARIH", "Tarih", true),
            Gizli("AKTAR", "", false),
            Gizli("STOKNO", "", false),
            Gizli("INDIRIMORANI1", "İndirim Oranı %", false),
            Gizli("INDIRIMORANI2", "", false),
            Gizli("INDIRIMORANI3", "", false),
            Gizli("INDIRIMTUTAR", "İndirim Tutar", false),
            Gizli("KUR", "Kur", true),
            Gizli("KURTL", "", false),
            Gizli("VERENIDNO", "", false),
            Gizli("SAAT", "Saat", true),
            Gizli("TESLIMID", "", false),
            Gizli("KARGOID", "", false),
            Gizli("ACIKLAMA", "Açıklama", true),
            Gizli("IDNO", "", false),
            Gizli("VERENSIRANO", "", false),
            Gizli("CARIKOD", "Cari Kod", false),
            Gizli("CARIADI", "Cari Adı", false),
            Gizli("OEM1", "", true),
            Gizli("OEM2", "", true),
            Gizli("OEM3", "", true),
            Gizli("OEM4", "", true),
            Gizli("STOK_STOKNO", "", false),
            Gizli("URETICIKODU", "", false),
            Gizli("DIGERADI", "", true),
            Gizli("DPKOD", "", true),
            Gizli("MARKA", "Marka", true),
            Gizli("MODEL", "Model", true),
            Gizli("ANAGRUP", "Ana Grup", true),
            Gizli("OZELKOD", "Özel Kod", true),
            Gizli("PKOD", "", true),
            kalan,
            Gizli("INDIRIMORANI4", "", true)};
}

} // namespace

QList<GridColumn> SepetSutunlari() {
    // The shown columns come first, so every hidden column follows the last shown one.
    return GorunenSutunlar() + GizliSutunlar();
}
