/*
 * Builds the reports dialog: a top panel with two date pickers and a show button, over a tab
 * widget whose two pages each hold a DataGrid bound to a member DataTable. The constructor clones
 * the connection, builds the panel and pages, then FormCreate dates both pickers today. A click
 * loads the report of the page in front: the dates become day counts, the server is called through
 * SunucuCagir on the cloned connection, the answer is reshaped to the declared fields, and it
 * replaces the bound table between detach and attach.
 */
#include "Traporform.h"

#include "TanimliAlanlaraKopyala.h"

#include <DataGrid.h>
#include <DayCount.h>
#include <SunucuCagir.h>
#include <SutunTanimi.h>
#include <TSonucBilgisi.h>

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

DataColumn Metin(const char *ad, int boy) {
    // A text column with its maximum length.
    return {QLatin1String(ad), DbxType::WideString, boy};
}

DataColumn Ondalik(const char *ad) {
    return {QLatin1String(ad), DbxType::Double};
}

// The fields of the orders received, as the window declares them.
QList<DataColumn> siparisAlanlari() {
    // This one list shapes both the empty table bound at construction and each loaded answer, so
    // the grid always sees the same columns in this order.
    return {Metin("SATICIADI", 50),
            Ondalik("IDNO"),
            {QStringLiteral("CARINO"), DbxType::Int32},
            {QStringLiteral("TARIH"), DbxType::Date},
            Metin("KUR", 5),
            Ondalik("KURTL"),
            {QStringLiteral("VERENIDNO"), DbxType::Int32},
            Metin("KARGO", 50),
            Metin("TESLIM", 50),
            Metin("VEREN", 50),
            Metin("CARIKOD", 25),
            Metin("CARIADI", 100),
            Metin("DURUM", 100),
            Metin("KARGOADI", 50),
            Ondalik("VERGI"),
            Ondalik("NETTUTAR"),
            Ondalik("TUTAR")};
}

QList<DataColumn> stokAlanlari() {
    // Shared, like the order fields, by the initial table and every reshaped stock answer.
    return {Metin("BARKOD", 50), Metin("KOD", 50),    Metin("ADI", 100),  Metin("DEPARTMAN", 50),
            Ondalik("MIKTAR"),   Ondalik("NETTUTAR"), Ondalik("TLVERGI"), Ondalik("TUTAR")};
}

// Grouped by representative: each group and the whole list total their amounts and count
// their orders.
QList<GridColumn> siparisSutunlari() {
    QList<GridColumn> sutunlar =
        Sutunlar(QStringLiteral("cxGrid1DBTableView1"), {{"SATICIADI", "", 0, Gorunum::Sunulur},
                                                         {"TARIH", "", 60},
                                                         {"IDNO", "", 0, Gorunum::Sunulur},
                                                         {"VERGI", "", 120},
                                                         {"NETTUTAR", "", 114},
                                                         {"TUTAR", "", 114},
                                                         {"CARINO", "", 0, Gorunum::Sunulur},
                                                         {"KUR", "", 0, Gorunum::Sunulur},
                                                         {"KURTL", "", 0, Gorunum::Sunulur},
                                                         {"VERENIDNO", "", 0, Gorunum::Sunulur},
                                                         {"KARGO", "", 90},
                                                         {"TESLIM", "", 52},
                                                         {"VEREN", "", 130},
                                                         {"CARIKOD", "", 136},
                                                         {"CARIADI", "", 415},
                                                         {"DURUM", "", 119},
                                                         {"KARGOADI", "", 158}});
    // Sutunu returns a reference into the list, so these assignments change the returned columns;
    // TUTAR sums amounts and TARIH counts rows, that is, orders.
    GridColumn &tutar = Sutunu(sutunlar, u"TUTAR");
    tutar.footerSummary = tutar.groupSummary = GridSummary::Sum;
    GridColumn &tarih = Sutunu(sutunlar, u"TARIH");
    tarih.footerSummary = tarih.groupSummary = GridSummary::Count;
    return sutunlar;
}

QList<GridColumn> stokSutunlari() {
    QList<GridColumn> sutunlar =
        Sutunlar(QStringLiteral("cxGridDBTableView1"), {{"BARKOD", "", 200},
                                                        {"KOD", "", 133},
                                                        {"ADI", "", 317},
                                                        {"DEPARTMAN", "", 94},
                                                        {"MIKTAR", "", 86},
                                                        {"NETTUTAR", "", 120},
                                                        {"TLVERGI", "", 113},
                                                        {"TUTAR", "", 150}});
    // The stock grid is not grouped, so only footer sums are set, on the four numeric columns.
    for (const char16_t *alan : {u"MIKTAR", u"NETTUTAR", u"TLVERGI", u"TUTAR"})
        Sutunu(sutunlar, alan).footerSummary = GridSummary::Sum;
    return sutunlar;
}

QDateEdit *TarihSecici(const char *ad, QWidget *sahip) {
    // Parented to the panel, so Qt deletes it with the panel.
    auto *secici = new QDateEdit(sahip);
    secici->setObjectName(QLatin1String(ad));
    secici->setCalendarPopup(true);
    // Two-digit day and month and four-digit year, separated by dots.
    secici->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return secici;
}

DataGrid *RaporGridi(const char *ad, const QList<GridColumn> &sutunlar, const DataTable &tablo,
                     QWidget *sahip) {
    auto *grid = new DataGrid(sahip);
    grid->setObjectName(QLatin1String(ad));
    grid->setColumns(sutunlar);
    grid->setFooterVisible(true);
    // The grid keeps the table's address, so the table must stay put for the grid's life; the
    // reports replace the member tables by move assignment, which keeps that address.
    grid->setTable(&tablo);
    return grid;
}

} // namespace

Traporform::Traporform(QWidget *AOwner, const Connection &bagc, const TSonucBilgisi &sbilgi)
    : QDialog(AOwner)
    , bag(bagc.CloneConnection())
    , sbilgi(sbilgi) {
    setObjectName(QStringLiteral("raporform"));
    setWindowTitle(QStringLiteral("Raporlar"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(6, 6, 6, 6);
    duzen->addWidget(UstPanelKur());
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(SiparisSayfasiKur(), QString::fromUtf8("Alınan Siparişler"));
    PageControl1->addTab(StokSayfasiKur(), QString::fromUtf8("Satılan Stoklar"));
    duzen->addWidget(PageControl1, 1);
    // Runs last because it sets the date pickers that UstPanelKur creates.
    FormCreate();
}

Traporform::~Traporform() = default;

std::unique_ptr<Traporform> Traporform::Ac(QWidget *AOwner, const Connection &bagc,
                                           const TSonucBilgisi &sbilgi) {
    // The constructor is private, so new is used here; std::make_unique could not reach it.
    std::unique_ptr<Traporform> pencere(new Traporform(AOwner, bagc, sbilgi));
    pencere->setWindowState(Qt::WindowMaximized);
    return pencere;
}

QWidget *Traporform::UstPanelKur() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto *sira = new QHBoxLayout(panel);
    sira->setContentsMargins(4, 4, 4, 4);
    auto *baslik = new QLabel(QStringLiteral("Tarihler"), panel);
    baslik->setObjectName(QStringLiteral("Label1"));
    tarih1 = TarihSecici("tarih1", panel);
    tarih2 = TarihSecici("tarih2", panel);
    baslik->setBuddy(tarih1);
    Button1 = new QPushButton(QString::fromUtf8("Göster"), panel);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setProperty("birincil", true);
    // Keeps the button from becoming the dialog's default when it gets focus.
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &Traporform::Button1Click);
    sira->addWidget(baslik);
    sira->addWidget(tarih1);
    sira->addWidget(tarih2);
    sira->addWidget(Button1);
    sira->addStretch();
    return panel;
}

QWidget *Traporform::SiparisSayfasiKur() {
    tabsiparis = new QWidget(this);
    tabsiparis->setObjectName(QStringLiteral("tabsiparis"));
    // The table gets its declared columns before the grid binds to it, so the page starts empty
    // but shaped.
    siparis = DataTable(siparisAlanlari());
    cxGrid1 = RaporGridi("cxGrid1", siparisSutunlari(), siparis, tabsiparis);
    cxGrid1->setIndicatorWidth(12);
    // Groups the order rows by representative, the grouping the group sums rely on.
    cxGrid1->setGroupColumn(cxGrid1->columnOfField(u"SATICIADI"));
    auto *duzen = new QVBoxLayout(tabsiparis);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(cxGrid1);
    return tabsiparis;
}

QWidget *Traporform::StokSayfasiKur() {
    tabstok = new QWidget(this);
    tabstok->setObjectName(QStringLiteral("tabstok"));
    stok = DataTable(stokAlanlari());
    cxGrid2 = RaporGridi("cxGrid2", stokSutunlari(), stok, tabstok);
    cxGrid2->setIndicatorWidth(0);
    auto *duzen = new QVBoxLayout(tabstok);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(cxGrid2);
    return tabstok;
}

void Traporform::FormCreate() {
    // Both pickers start on the same day, so the first click asks for a one-day period.
    const QDate bugun = QDate::currentDate();
    tarih1->setDate(bugun);
    tarih2->setDate(bugun);
}

void Traporform::Button1Click() {
    // Any page other than the orders page loads the stock report; with two tabs that is the items
    // page.
    if (PageControl1->currentWidget() == tabsiparis)
        SiparisRaporuGetir();
    else
        StokRaporuGetir();
}

// Only the representatives' group rows with their totals show at first.
void Traporform::SiparisRaporuGetir() {
    // The server takes its dates as day-count doubles, so both pickers are converted before the
    // call.
    const double gun1 = dayCountFromDate(tarih1->date());
    const double gun2 = dayCountFromDate(tarih2->date());
    SunucuCagir(*bag, 0, [&](TServerMethods1Client &vekil) {
        // Reshaping into a local first means a missing field throws before detach, leaving siparis
        // and the grid as they were.
        DataTable yeni = TanimliAlanlaraKopyala(vekil.RaporAlinanSiparisler(sbilgi, gun1, gun2),
                                                siparisAlanlari());
        // The grid is detached while the table it points at is replaced and reattached after, so
        // it never reads a half-changed table.
        cxGrid1->detach();
        siparis = std::move(yeni);
        SayiAlanlariBicimle(siparis);
        cxGrid1->attach();
        // Collapsing follows attach, so it acts on the groups of the newly loaded rows.
        cxGrid1->collapseAllGroups();
    });
}

void Traporform::StokRaporuGetir() {
    const double gun1 = dayCountFromDate(tarih1->date());
    const double gun2 = dayCountFromDate(tarih2->date());
    SunucuCagir(*bag, 0, [&](TServerMethods1Client &vekil) {
        // As with the orders, reshaping comes before detach, so a missing field leaves the shown
        // items untouched.
        DataTable yeni = TanimliAlanlaraKopyala(vekil.RaporEnCokSatilanStoklar(sbilgi, gun1, gun2),
                                                stokAlanlari());
        cxGrid2->detach();
        stok = std::move(yeni);
        SayiAlanlariBicimle(stok);
        // The first row becomes current, or -1 when the answer has no rows, and this is set before
        // attach so the grid starts at the top.
        stok.setCurrentRow(stok.rowCount() > 0 ? 0 : -1);
        cxGrid2->attach();
    });
}
