/*
 * Builds the column lists of the order grids from designed tables through Sutunlar, then adjusts
 * single columns by field through Sutunu. Each list's order is the grid's column order: Gorunur
 * columns are shown, Sunulur ones hidden but offered in the chooser, Gizli ones hidden and not
 * offered. The three line grids share one footer, added by SatirAltlari. TumSiparisSutunlari
 * starts from BakiyeSutunlari and edits the result, so any change to the balances list carries
 * over to it.
 */
#include "SiparisSutunlari.h"

#include "SutunTanimi.h"

#include <DurumResimleri.h>

namespace {

using enum Gorunum;

// The view name that both line lists share; column names are built from it, e.g.
// cxGridDBTableView1MIKTAR.
const QString tablo1 = QStringLiteral("cxGridDBTableView1");

// Sutunu throws std::logic_error when no column is bound to the field, so every field named here
// must be in the designed list.
void Alt(QList<GridColumn> &sutunlar, QStringView alan, GridSummary ozet) {
    Sutunu(sutunlar, alan).footerSummary = ozet;
}

// The footer every order line grid has: the row count under the order date, the ordered
// and the open quantities summed.
void SatirAltlari(QList<GridColumn> &sutunlar) {
    // VERILISTARIHI, MIKTAR and KALAN must all be in the list passed in; each of the three lists
    // that calls this holds all of them.
    Alt(sutunlar, u"VERILISTARIHI", GridSummary::Count);
    Alt(sutunlar, u"MIKTAR", GridSummary::Sum);
    Alt(sutunlar, u"KALAN", GridSummary::Sum);
}

// Sets only the horizontal alignment flag of the column, replacing any alignment it had.
void Ortala(QList<GridColumn> &sutunlar, QStringView alan) {
    Sutunu(sutunlar, alan).alignment = Qt::AlignHCenter;
}

} // namespace

QList<GridColumn> OncekiSiparisSutunlari() {
    // One row per order with no footer; CARIKOD and CARIADI start hidden but are offered in the
    // chooser, while CARINO, KUR, KURTL and VERENIDNO are hidden and never offered.
    QList<GridColumn> s =
        Sutunlar(QStringLiteral("cxGridDBTableView2"), {{"CARINO", "", 84, Gizli},
                                                        {"IDNO", "Sipariş No", 74},
                                                        {"TARIH", "Tarih", 84},
                                                        {"KUR", "Kur", 44, Gizli},
                                                        {"KURTL", "Kur TL", 84, Gizli},
                                                        {"VERENIDNO", "", 84, Gizli},
                                                        {"KARGO", "Kargo Türü", 177},
                                                        {"TESLIM", "Teslim", 191},
                                                        {"VEREN", "Veren", 220},
                                                        {"CARIKOD", "Cari Kod", 204, Sunulur},
                                                        {"CARIADI", "Cari Adı", 404, Sunulur},
                                                        {"VERGI", "Vergi Tutarı", 109},
                                                        {"NETTUTAR", "Net Tutar", 104},
                                                        {"TUTAR", "Tutar", 106},
                                                        {"DURUM", "Durum", 704},
                                                        {"KARGOADI", "Kargo Adı", 354},
                                                        {"VERENINNOTU", "Verenin Notu", 200},
                                                        {"ALANNOTU", "Alanın Notu", 200}});
    // Returned as designed, with no footer or alignment changes.
    return s;
}

QList<GridColumn> SiparisAyrintiSutunlari() {
    // Barcode, finish code and OEM number have weight 2 and the description weight 3, the rest the
    // default 1, for the proportional width rule. INDIRIMYAZI has width 0 and so keeps the grid's
    // default width. No field appears twice here, so each name is just the view plus the field.
    QList<GridColumn> s = Sutunlar(tablo1, {{"VERILISTARIHI", "Sipariş Tarihi", 84},
                                            {"BARKOD", "Barkod", 196, Gorunur, 2},
                                            {"FINISHKOD", "FinishKod", 169, Gorunur, 2},
                                            {"OEMNO", "OEMNo", 178, Gorunur, 2},
                                            {"STOKADI", "Stok Açıklama", 291, Gorunur, 3},
                                            {"MIKTAR", "Miktar", 84},
                                            {"BIRIMFIYAT", "Birim Fiyat", 84},
                                            {"TUTAR", "Tutar", 84},
                                            {"INDIRIMYAZI", "İn.Oranı%", 0, Gorunur, 2},
                                            {"NETBIRIMFIYAT", "Net Fiyat", 84},
                                            {"KDV", "", 84},
                                            {"VERGITUTARI", "Vergi Tutarı", 84},
                                            {"NETTUTAR", "Net Tutar", 84},
                                            {"VEREN", "Veren", 133},
                                            {"TESLIMEDILEN", "Teslim Edilen", 74},
                                            {"KALAN", "Kalan Bakiye", 74},
                                            {"SIRANO", "", 84, Gizli},
                                            {"SIPARISNO", "Sipariş No", 84, Sunulur},
                                            {"CARINO", "", 84, Gizli},
                                            {"TARIH", "Tarih", 84, Sunulur},
                                            {"AKTAR", "", 84, Gizli},
                                            {"STOKNO", "", 84, Gizli},
                                            {"INDIRIMORANI1", "İn.Oranı%", 84, Sunulur},
                                            {"INDIRIMORANI2", "", 84, Sunulur},
                                            {"INDIRIMORANI3", "", 84, Sunulur},
                                            {"INDIRIMORANI4", "", 84, Sunulur},
                                            {"INDIRIMTUTAR", "İndirim Tutar", 84, Gizli},
                                            {"KUR", "Kur", 84, Sunulur},
                                            {"KURTL", "", 84, Gizli},
                                            {"VERENIDNO", "", 84, Gizli},
                                            {"SAAT", "Saat", 84, Sunulur},
                                            {"TESLIMID", "", 84, Gizli},
                                            {"KARGOID", "", 84, Gizli},
                                            {"ACIKLAMA", "Açıklama", 84, Sunulur},
                                            {"IDNO", "", 84, Gizli},
                                            {"VERENSIRANO", "", 84, Gizli},
                                            {"CARIKOD", "Cari Kod", 84, Gizli},
                                            {"CARIADI", "Cari Adı", 84, Gizli},
                                            {"OEM1", "", 84, Sunulur},
                                            {"OEM2", "", 84, Sunulur},
                                            {"OEM3", "", 84, Sunulur},
                                            {"OEM4", "", 84, Sunulur},
                                            {"STOK_STOKNO", "", 84, Gizli},
                                            {"URETICIKODU", "", 84, Gizli},
                                            {"DIGERADI", "", 84, Sunulur},
                                            {"DPKOD", "", 84, Sunulur},
                                            {"MARKA", "Marka", 84, Sunulur},
                                            {"MODEL", "Model", 84, Sunulur},
                                            {"ANAGRUP", "Ana Grup", 84, Sunulur},
                                            {"OZELKOD", "Özel Kod", 84, Sunulur},
                                            {"PKOD", "", 84, Sunulur},
                                            {"TESLIM", "", 84, Gizli},
                                            {"KARGO", "", 84, Gizli}});
    // The discount text column is centred; it must stay in the list, or Sutunu throws.
    Ortala(s, u"INDIRIMYAZI");
    // The footer is added after the list is complete, since each summary is looked up by field.
    SatirAltlari(s);
    return s;
}

QList<GridColumn> BakiyeSutunlari() {
    // Several hidden columns carry weight 0 instead of the default 1. IDNO is designed twice: the
    // first is named cxGridDBTableView1IDNO, the second cxGridDBTableView1IDNO2, and Sutunu(s,
    // u"IDNO") finds only the first. DURUM is shown with width 0, i.e. the grid's default.
    QList<GridColumn> s = Sutunlar(tablo1, {{"VERILISTARIHI", "Sipariş Tarihi", 84},
                                            {"SIRANO", "", 84, Gizli, 0},
                                            {"SIPARISNO", "Sipariş No", 84, Gizli, 0},
                                            {"TARIH", "Tarih", 84, Sunulur},
                                            {"AKTAR", "", 84, Gizli, 0},
                                            {"STOKNO", "", 84, Gizli, 0},
                                            {"BARKOD", "Barkod", 196, Gorunur, 2},
                                            {"FINISHKOD", "FinishKod", 169, Gorunur, 2},
                                            {"OEMNO", "OEMNo", 178, Gorunur, 2},
                                            {"STOKADI", "Stok Açıklama", 291, Gorunur, 3},
                                            {"MIKTAR", "Miktar", 84},
                                            {"BIRIMFIYAT", "Birim Fiyat", 84},
                                            {"ILKFIYAT", "İlk Fiyat", 0, Gizli},
                                            {"TUTAR", "Tutar", 84},
                                            {"INDIRIMYAZI", "İn.Oranı%", 0, Gorunur, 2},
                                            {"INDIRIMORANI1", "İn.Oranı%", 84, Sunulur},
                                            {"INDIRIMORANI2", "", 84, Sunulur},
                                            {"INDIRIMORANI3", "", 84, Sunulur},
                                            {"INDIRIMORANI4", "", 0, Sunulur},
                                            {"INDIRIMTUTAR", "İndirim Tutar", 84, Gizli},
                                            {"NETBIRIMFIYAT", "Net Fiyat", 84},
                                            {"KDV", "", 84},
                                            {"VERGITUTARI", "Vergi Tutarı", 84},
                                            {"NETTUTAR", "Net Tutar", 84},
                                            {"KUR", "Kur", 44, Sunulur},
                                            {"KURTL", "", 84, Gizli},
                                            {"VERENIDNO", "", 84, Gizli},
                                            {"SAAT", "Saat", 84, Sunulur},
                                            {"TESLIMID", "", 84, Gizli},
                                            {"KARGOID", "", 84, Gizli},
                                            {"ACIKLAMA", "Açıklama", 84, Sunulur},
                                            {"IDNO", "", 84, Gizli},
                                            {"VERENSIRANO", "", 84, Gizli},
                                            {"VEREN", "Veren", 133},
                                            {"CARIKOD", "Cari Kod", 204, Gizli},
                                            {"CARIADI", "Cari Adı", 404, Gizli},
                                            {"OEM1", "", 244, Sunulur},
                                            {"OEM3", "", 244, Sunulur},
                                            {"OEM2", "", 244, Sunulur},
                                            {"OEM4", "", 244, Sunulur},
                                            {"STOK_STOKNO", "", 84, Gizli},
                                            {"URETICIKODU", "", 404, Gizli},
                                            {"DIGERADI", "", 404, Sunulur},
                                            {"DPKOD", "", 404, Sunulur},
                                            {"MARKA", "Marka", 404, Sunulur},
                                            {"MODEL", "Model", 404, Sunulur},
                                            {"ANAGRUP", "Ana Grup", 404, Sunulur},
                                            {"OZELKOD", "Özel Kod", 204, Sunulur},
                                            {"PKOD", "", 404, Sunulur},
                                            {"TESLIM", "", 354, Gizli, 0},
                                            {"KARGO", "", 354, Gizli, 0},
                                            {"TESLIMEDILEN", "Teslim Edilen", 74},
                                            {"KALAN", "Kalan Bakiye", 74},
                                            {"IDNO", "", 0, Gizli, 0},
                                            {"STOKHAR_NO", "", 0, Gizli, 0},
                                            {"ELDEKI", "Eldeki", 0, Gizli},
                                            {"DURUM", "Durum", 0},
                                            {"ALINANSIPARIS", "", 0, Gizli},
                                            {"VERILENSIPARIS", "", 0, Gizli}});
    // Sutunu returns a reference into the list, so the three settings below change the column
    // stored in s.
    GridColumn &durum = Sutunu(s, u"DURUM");
    // DURUM draws an icon from DurumResimleri chosen by the cell's value, and incremental search
    // is turned off for this column.
    durum.images = DurumResimleri::Liste();
    durum.imageByValue = DurumResimleri::SepetDegerleri();
    durum.incrementalSearch = false;
    SatirAltlari(s);
    return s;
}

QList<GridColumn> TumSiparisSutunlari() {
    // Built from a copy of the balances list, so the footer and the DURUM icons come along.
    QList<GridColumn> s = BakiyeSutunlari();
    // removeIf removes every column with either field, the discount text and the fourth rate.
    s.removeIf([](const GridColumn &c) {
        return c.field == u"INDIRIMYAZI" || c.field == u"INDIRIMORANI4";
    });
    GridColumn &oran1 = Sutunu(s, u"INDIRIMORANI1");
    // The first rate takes the place of the discount text, under the same caption "İn.Oranı%".
    oran1.visible = true;
    for (const auto alan : {u"INDIRIMORANI2", u"INDIRIMORANI3"})
        Sutunu(s, alan).offered = false;
    return s;
}
