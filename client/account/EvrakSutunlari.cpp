/*
 * Builds the fixed column lists of four grids through the shared Sutunlar helper, each entry
 * giving a field name and optionally a caption, a width and a Gorunum value, then adjusts single
 * columns by field through Sutunu. The invoice and payment lists share the table view name held in
 * tablo1, while the statement and the stock movements name their own. Alignment is set only for
 * the statement, and footer summaries only through Alt, so a column not passed to Alt keeps
 * whatever Sutunlar gave it.
 */
#include "EvrakSutunlari.h"

#include "SutunTanimi.h"

namespace {

using enum Gorunum;

// One name for both the invoice and the payment grid, so the two lists are built against the same
// table view name.
const QString tablo1 = QStringLiteral("cxGridDBTableView1");

// Looks the column up by its field name and replaces only its footer summary; width, caption and
// alignment stay as Sutunlar set them. Each call in this file names a field present in its list.
void Alt(QList<GridColumn> &sutunlar, QStringView alan, GridSummary ozet) {
    Sutunu(sutunlar, alan).footerSummary = ozet;
}

} // namespace

QList<GridColumn> EkstreSutunlari() {
    // Only the statement gives a designed width for every entry; CARINO, IDNO and VADEDILIMI carry
    // Gizli, and D has no caption because it holds only the one-letter side of the balance.
    QList<GridColumn> s =
        Sutunlar(QStringLiteral("cxGridDBTableView4"), {{"CARINO", "", 84, Gizli},
                                                        {"TARIH", "Tarih", 84},
                                                        {"TURADI", "Tür Adı", 244},
                                                        {"EVRAK", "Evrak No", 180},
                                                        {"BORC", "Borç", 130},
                                                        {"ALACAK", "Alacak", 130},
                                                        {"KUR", "Kur", 57},
                                                        {"BAKIYE", "Bakiye", 130},
                                                        {"D", "", 51},
                                                        {"IDNO", "", 84, Gizli},
                                                        {"ACIKLAMA", "Açıklama", 404},
                                                        {"VADEDILIMI", "", 84, Gizli}});
    // Every column is left-aligned first; the lines below then override the amounts and D, so this
    // blanket step must stay before them.
    for (GridColumn &c : s)
        c.alignment = Qt::AlignLeft;
    // Debit, credit and the running balance are right-aligned.
    for (const auto alan : {u"BORC", u"ALACAK", u"BAKIYE"})
        Sutunu(s, alan).alignment = Qt::AlignRight;
    Sutunu(s, u"D").alignment = Qt::AlignHCenter;
    // Footers sum debit and credit only; BAKIYE already accumulates row by row, so a footer on it
    // would add balances together.
    Alt(s, u"BORC", GridSummary::Sum);
    Alt(s, u"ALACAK", GridSummary::Sum);
    return s;
}

QList<GridColumn> FaturaSutunlari() {
    // No entry gives a width (0 throughout), unlike the statement; the first seventeen carry no
    // Gorunum value, the rest Sunulur or Gizli. STOKADI and SATIRACIKLMASI share the caption
    // "Açıklama" and differ only by field.
    QList<GridColumn> s =
        Sutunlar(tablo1, {{"OEMNO", "Oem No"},
                          {"STOKADI", "Açıklama"},
                          {"FINISHKOD", "Finish Kod"},
                          {"MARKA", "Marka"},
                          {"MODEL", "Model"},
                          {"ANAGRUP", "Ana Grup"},
                          {"BIRIM", "Birim"},
                          {"STOKHAR_MIKTAR", "Miktar"},
                          {"STOKHAR_TLBIRIMFIYATI", "Birim Fiyat"},
                          {"STOKHAR_TLTUTAR", "Tutar"},
                          {"STOKHAR_INDIRIM1", "%İnd1 "},
                          {"STOKHAR_INDIRIM2", "%İnd2"},
                          {"KDV", "Kdv"},
                          {"STOKHAR_TOPLAMINDIRIM", "İndirim Tutarı"},
                          {"STOKHAR_TOPLAMMASRAF", "Masraf Toplamı"},
                          {"STOKHAR_NETTLBIRIMFIYATI", "Net Birim Fiyat"},
                          {"STOKHAR_NETTLTUTAR", "Net Tutar"},
                          {"OZELKOD", "Özel Kod", 0, Sunulur},
                          {"BARKOD", "Barkod", 0, Sunulur},
                          {"STOKHAR_HAREKETTARIHI", "Tarih", 0, Sunulur},
                          {"STOKHAR_HAREKETTIPI2", "Türü", 0, Sunulur},
                          {"EVRAKNO", "Evrak No", 0, Sunulur},
                          {"STOKHAR_TLVERGI", "Vergi", 0, Sunulur},
                          {"IRSALIYEEVRAKNO", "İrsaliye No", 0, Sunulur},
                          {"STOKHAR_IRSTARIHI", "İrsaliye Tarihi", 0, Sunulur},
                          {"SATIRACIKLMASI", "Açıklama", 0, Sunulur},
                          {"STOKHAR_SAAT", "Saat", 0, Sunulur},
                          {"STOKHAR_VADE", "Vade(Gün)", 0, Sunulur},
                          {"SIPARISEVRAKNO", "Sipariş EvrakNo", 0, Sunulur},
                          {"SIPARISTARIHI", "Sipariş Tarihi", 0, Sunulur},
                          {"IRSALIYETIP2", "İrsaliye Tipi", 0, Sunulur},
                          {"STOKHAR_INDIRIM3", "%İnd3", 0, Gizli},
                          {"STOKHAR_INDIRIM4", "%İnd4", 0, Gizli},
                          {"STOKHAR_INDIRIM5", "%İnd5", 0, Gizli},
                          {"STOKHAR_INDIRIM6", "%İnd6", 0, Gizli},
                          {"STOKHAR_INDIRIM7", "%İnd7", 0, Gizli},
                          {"STOKHAR_INDIRIM8", "%İnd8", 0, Gizli},
                          {"STOKHAR_DOVIZBIRIMFIYATI", "Döviz Birim Fiyat", 0, Gizli},
                          {"STOKHAR_DOVIZVERGI", "Döviz Vergi", 0, Gizli},
                          {"STOKHAR_DOVIZTUTAR", "Döviz Tutar", 0, Gizli},
                          {"STOKHAR_PARTI", "Parti", 0, Gizli},
                          {"STOKHAR_BEDEN", "Beden", 0, Gizli},
                          {"STOKHAR_RENK", "Renk", 0, Gizli},
                          {"STOKHAR_MASRAF1", "%Masraf1", 0, Gizli},
                          {"STOKHAR_MASRAF2", "%Masraf2", 0, Gizli},
                          {"STOKHAR_DOVIZTOPLAMINDIRIM", "Döviz İndirim Tutar", 0, Gizli},
                          {"STOKHAR_DOVIZTOPLAMMASRAF", "Döviz Masraf Tutarı", 0, Gizli},
                          {"STOKHAR_NETDOVIZBIRIMFIYATI", "Net Döviz Birim Fiyat", 0, Gizli},
                          {"STOKHAR_NETDOVIZTUTAR", "Net Döviz Tutar", 0, Gizli},
                          {"STOKHAR_KURTL", "KurTL", 0, Gizli},
                          {"SATICIADI", "Satıcısı", 0, Gizli},
                          {"SIPARISTIPI", "", 0, Gizli},
                          {"IRSALIYETIPINO", "", 0, Gizli},
                          {"STOKCARIKOD", "", 0, Gizli},
                          {"SUBE_NO", "", 0, Gizli},
                          {"STOKHAR_CARINO", "", 0, Gizli},
                          {"KUR_KURSIMGE", "", 0, Gizli},
                          {"URETICIKODU", "", 0, Gizli},
                          {"DPKOD", "", 0, Gizli},
                          {"ENADI", "", 0, Gizli},
                          {"PKOD", "", 0, Gizli},
                          {"BELGENO", "", 0, Gizli},
                          {"IDNO", "", 0, Gizli}});
    // The footer counts invoice lines under OEMNO and sums the quantities; the amount columns get
    // no footer.
    Alt(s, u"OEMNO", GridSummary::Count);
    Alt(s, u"STOKHAR_MIKTAR", GridSummary::Sum);
    return s;
}

QList<GridColumn> TahsilatSutunlari() {
    // These field names are already readable captions, spaces and Turkish letters included, so no
    // caption is given; the list sets no footer summaries and no alignment.
    return Sutunlar(tablo1, {{"Tarih"},
                             {"Türü"},
                             {"Cins"},
                             {"EvrakNo", "", 0, Sunulur},
                             {"Vade"},
                             {"Tutar"},
                             {"Kur", "", 0, Gizli},
                             {"KurTL", "", 0, Gizli},
                             {"Açıklama"},
                             {"Döviz Tutar", "", 0, Gizli},
                             {"Ref", "", 0, Sunulur},
                             {"Saat", "", 0, Sunulur}});
}

QList<GridColumn> StokHareketSutunlari() {
    // Captions are empty throughout while widths are designed; its own table view name,
    // cxGrid1DBTableView1, keeps it apart from the invoice and payment lists.
    QList<GridColumn> s =
        Sutunlar(QStringLiteral("cxGrid1DBTableView1"), {{"BARKOD", "", 354, Sunulur},
                                                         {"TARIH", "", 89},
                                                         {"TURU", "", 171},
                                                         {"EVRAKSERI", "", 97},
                                                         {"EVRAKSIRA", "", 124},
                                                         {"MIKTAR", "", 96},
                                                         {"TLBIRIMFIYAT", "", 130},
                                                         {"TLVERGI", "", 88},
                                                         {"TLTUTAR", "", 128},
                                                         {"INDIRIM1", "", 79, Sunulur},
                                                         {"INDIRIM2", "", 74, Sunulur},
                                                         {"INDIRIM3", "", 74, Sunulur},
                                                         {"INDIRIM4", "", 74, Sunulur},
                                                         {"INDIRIM5", "", 74, Sunulur},
                                                         {"INDIRIM6", "", 74, Sunulur},
                                                         {"INDIRIM7", "", 74, Sunulur},
                                                         {"INDIRIM8", "", 74, Sunulur},
                                                         {"TOPLAMINDIRIM", "", 146},
                                                         {"MASRAF1", "", 74, Sunulur},
                                                         {"MASRAF2", "", 74, Sunulur},
                                                         {"TOPLAMMASRAF", "", 74, Sunulur},
                                                         {"NETBIRIMFIYAT", "", 169},
                                                         {"NETTLTUTAR", "", 126},
                                                         {"VADE", "", 62, Sunulur},
                                                         {"STOKCARIKOD", "", 214, Sunulur},
                                                         {"KDVDAHILBIRIMFIYAT", "", 184},
                                                         {"KDVDAHILTUTAR", "", 163},
                                                         {"SATICI", "", 354, Sunulur}});
    // Count, not Sum, under MIKTAR: the footer shows how many movements there are, unlike the
    // invoice list, which sums its quantity column.
    Alt(s, u"MIKTAR", GridSummary::Count);
    // Prices and amounts are averaged rather than summed, giving the mean net and VAT-inclusive
    // values over the rows.
    for (const auto alan :
         {u"NETBIRIMFIYAT", u"NETTLTUTAR", u"KDVDAHILBIRIMFIYAT", u"KDVDAHILTUTAR"})
        Alt(s, alan, GridSummary::Average);
    return s;
}
