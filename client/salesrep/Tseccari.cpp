/*
 * Runs the customer-selection dialog. A row of status buttons and a search field fill the CARILER
 * table from server calls, and the grid shows that table. The focused row's fields are written
 * into the card beside the grid. Every listing goes through ListeyiGoster, which formats the
 * table's numbers, binds the grid again and rewrites the card; after that, each focus change
 * rewrites the card through KartYaz. A double click or "Seç" copies the focused row's number, code
 * and name into the shared session record and accepts the dialog. The context menu's report
 * entries ask for dates through Ttarihsec, fetch a PDF from the server into the documents folder
 * and open it.
 */
#include "Tseccari.h"

#include "Ttarihsec.h"

#include <BuyukHarfDogrulayici.h>
#include <DataGrid.h>
#include <DayCount.h>
#include <FormatFloat.h>
#include <MenuKur.h>
#include <ProgramiSonlandir.h>
#include <SunucuCagir.h>
#include <TSonucBilgisi.h>
#include <TTusSonuclari.h>
#include <Tbakiyesiparisler.h>
#include <UserPaths.h>

#include <QAction>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The server's PDF reports: a customer's summary (or, for customer 0, every customer's
// receivables by due date) and a customer's purchase and sales table.
constexpr int CariOzetiRaporu = 6;
constexpr int CariAlisSatisRaporu = 7;

// One console column: its table field, its width and whether it starts visible.
struct Alan {
    const char *ad;
    int genislik; // 0: the grid's default
    bool gorunur;
};

// The console's columns in display order; the columns have no captions of their own.
constexpr Alan alanlar[] = {
    {"CARINO", 84, false},
    {"CARIKOD", 204, true},
    {"CARIADI", 404, true},
    {"SATICISI", 0, true},
    {"TLBAKIYE", 84, true},
    {"DURUM", 90, true},
    {"OZELKOD", 204, false},
    {"KOD1", 404, false},
    {"KOD2", 404, false},
    {"KOD3", 404, false},
    {"KOD4", 404, false},
    {"KOD5", 404, false},
    {"TEL1", 204, false},
    {"TEL2", 204, false},
    {"ILCE", 204, false},
    {"IL", 244, false},
    {"GSM", 204, false},
    {"SEPET", 84, true},
    {"YETKILI", 404, false},
    {"INDIRIM", 84, false},
    {"VADE", 84, false},
    {"VADEKONTROLGUN", 84, false},
    {"VADEKONTROLAY", 84, false},
    {"VERGIDAIRESI", 204, false},
    {"VERGINO", 204, false},
    {"ADRES1", 404, false},
    {"ADRES2", 404, false},
    {"ANAGRUP", 204, false},
    {"ALTGRUP", 204, false},
    {"FAX1", 204, false},
    {"FAX2", 204, false},
    {"EMAIL", 404, false},
    {"ALINDI", 0, true},
    {"ONAYLANDI", 0, true},
    {"GORULDU", 0, true},
    {"HAZIRLANDI", 0, true},
    {"PARCALIHAZIRLANDI", 0, true},
    {"VADESIGECMIS", 0, true},
    {"LIMIT", 0, false},
    {"KULLANILABILIR", 0, false},
    {"GUN0_30", 0, false},
    {"GUN31_60", 0, false},
    {"GUN61_90", 0, false},
    {"GUN90", 0, false},
};

// Builds the grid's columns in the order of alanlar. Each column's object name is its field with
// "cxGrid1DBTableView1" in front. A width of 0 leaves the width unset. Only CARIKOD has a footer,
// which counts the rows.
QList<GridColumn> sutunlar() {
    QList<GridColumn> liste;
    for (const Alan &alan : alanlar) {
        GridColumn sutun;
        sutun.field = QLatin1String(alan.ad);
        sutun.name = QStringLiteral("cxGrid1DBTableView1") + sutun.field;
        if (alan.genislik > 0)
            sutun.width = alan.genislik;
        sutun.visible = alan.gorunur;
        if (sutun.field == QLatin1String("CARIKOD"))
            sutun.footerSummary = GridSummary::Count;
        liste.append(sutun);
    }
    return liste;
}

// The card: a caption and the value labels beside it, one under the other.
struct KartSatiri {
    const char *baslik;
    std::initializer_list<const char *> degerler;
};

// Every label name that KartKur and KartYaz look up in kart must appear here, or kart.value gives
// a null pointer to those lookups.
const KartSatiri kartSatirlari[] = {
    {"CariKod:", {"carikod"}},
    {"Cari Adı:", {"cariadi"}},
    {"Yetkili:", {"yetkili"}},
    {"Özel Kod:", {"ozelkod"}},
    {"Ana Grup:", {"anagrup"}},
    {"Alt Grup:", {"altgrup"}},
    {"Adres:", {"adres1", "adres2", "ilce"}},
    {"Vergi D.:", {"vergi"}},
    {"Telefon:", {"telefon1", "telefon2"}},
    {"Fax:", {"fax1", "fax2"}},
    {"Gsm:", {"gsm"}},
    {"E-mail:", {"email"}},
    {"İndirim %:", {"indirim"}},
    {"Vade (Gün):", {"vade"}},
    {"Bakiye:", {"bakiye"}},
    {"Kredi Limiti:", {"kredilimiti"}},
    {"Kullanılabilir:", {"kullanilabilir"}},
    {"Vadesi Geçmiş:", {"vadesigecmis"}},
    {"0-30 Gün:", {"gun0_30"}},
    {"31-60 Gün:", {"gun31_60"}},
    {"61-90 Gün:", {"gun61_90"}},
    {"90+ Gün:", {"gun90"}},
};

// The money rows of the card beside the balance, by label and field.
const char *const kartTutarlari[][2] = {{"vadesigecmis", "VADESIGECMIS"},
                                        {"gun0_30", "GUN0_30"},
                                        {"gun31_60", "GUN31_60"},
                                        {"gun61_90", "GUN61_90"},
                                        {"gun90", "GUN90"}};

// A field's plain text: numbers as the user writes them, without grouping.
QString alanYazisi(const DataTable &tablo, int satir, const char *alan) {
    // Reads the field by name. A double is written with up to 15 significant digits, the current
    // locale's decimal sign and no thousands separator, so 1234.5 shows as "1234.5" or "1234,5".
    // Any other type falls back to QVariant::toString.
    const QVariant deger = tablo.value(satir, QString::fromLatin1(alan));
    if (deger.typeId() == QMetaType::Double) {
        QLocale yerel;
        yerel.setNumberOptions(QLocale::OmitGroupSeparator);
        return yerel.toString(deger.toDouble(), 'g', 15);
    }
    return deger.toString();
}

} // namespace

Tseccari::Tseccari(QWidget *AOwner, Connection &bag, TSonucBilgisi &bilgim)
    : QDialog(AOwner)
    , bag(bag)
    , bilgim(bilgim)
    , cxGrid1(new DataGrid(this))
    , NEdit1(new QLineEdit(this))
    , GroupBox1(new QGroupBox(QStringLiteral("Cari Bilgileri"), this)) {
    setObjectName(QStringLiteral("seccari"));
    setWindowTitle(QString::fromUtf8("Cari Seçimi"));

    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setColumns(sutunlar());
    // The grid is bound to a table that is still empty. ListeyiGoster binds it again after each
    // server call.
    cxGrid1->setTable(&CARILER);
    cxGrid1->setGridLineColor(QColor(143, 170, 220));
    cxGrid1->setFooterVisible(true);
    // MenuKur connects to cxGrid1, so it has to run after the grid is made.
    MenuKur();
    // Every change of the focused row rewrites the card. KartYaz hides the card for a negative
    // row.
    connect(cxGrid1, &DataGrid::focusedRowChanged, this, &Tseccari::KartYaz);
    connect(cxGrid1, &DataGrid::rowDoubleClicked, this, &Tseccari::CariSec);

    auto *bolucu = new QSplitter(Qt::Horizontal, this);
    bolucu->setObjectName(QStringLiteral("Splitter1"));
    bolucu->addWidget(cxGrid1);
    bolucu->addWidget(KartKur());
    // Extra width goes to the grid; the card keeps its own width, at least 320.
    bolucu->setStretchFactor(0, 1);
    // The card stays hidden until KartYaz has a focused row to show.
    GroupBox1->hide();

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(DugmeSirasiKur());
    duzen->addWidget(AramaKur());
    duzen->addWidget(bolucu, 1);
    duzen->addWidget(AltPanelKur());
}

Tseccari::~Tseccari() = default;

// The constructor is private, so every console is made here and belongs to the caller's pointer.
std::unique_ptr<Tseccari> Tseccari::Ac(QWidget *AOwner, Connection &bag, TSonucBilgisi &bilgim) {
    return std::unique_ptr<Tseccari>(new Tseccari(AOwner, bag, bilgim));
}

bool Tseccari::Sec(QWidget *AOwner, Connection &bag, TSonucBilgisi &bilgim) {
    const std::unique_ptr<Tseccari> konsol = Ac(AOwner, bag, bilgim);
    // Both counters are fetched before exec, so the buttons show them as soon as the dialog
    // appears.
    konsol->SepetSayisiYaz();
    konsol->TusSonuclari();
    // konsol is destroyed on return, whatever exec gave.
    return konsol->exec() == QDialog::Accepted;
}

void Tseccari::MenuKur() {
    PopupMenu1 = ::MenuKur(this, QStringLiteral("PopupMenu1"),
                           {{"C1", "Cari Özeti Göster"},
                            {"N1"},
                            {"B1", "Bakiyelerini Göster"},
                            {"N2"},
                            {"CariAlSatTablosuSatcl1", "Cari Alış Satış Tablosu (Satıcılı)"},
                            {"CariTopluAlacakVadeleri1", "Cari Toplu Alacak Vadeleri"}});
    const std::pair<const char *, void (Tseccari::*)()> girdiler[] = {
        {"C1", &Tseccari::C1Click},
        {"B1", &Tseccari::B1Click},
        {"CariAlSatTablosuSatcl1", &Tseccari::CariAlSatTablosuSatcl1Click},
        {"CariTopluAlacakVadeleri1", &Tseccari::CariTopluAlacakVadeleri1Click},
    };
    // findChild looks up each action by the name given in the menu list above, so the names in
    // both lists must match.
    for (const auto &[ad, isleyici] : girdiler)
        connect(PopupMenu1->findChild<QAction *>(QLatin1String(ad)), &QAction::triggered, this,
                isleyici);
    cxGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu opens at the requested point, mapped from the grid's viewport to screen
    // coordinates.
    connect(cxGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint &yer) {
        PopupMenu1->popup(cxGrid1->viewport()->mapToGlobal(yer));
    });
}

// Lays out the eight status buttons. Number 0 clears the search text and searches through
// CarileriAra, so an empty search is sent. Every other number goes to DurumListele, which passes
// it to the server as the list to return.
QWidget *Tseccari::DugmeSirasiKur() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto *sira = new QHBoxLayout(panel);
    sira->setContentsMargins(0, 0, 0, 0);
    struct Dugme {
        const char *ad;
        const char *ipucu;
        const char *resim;
        int durum; // 0: every customer
    };
    const Dugme tanimlar[] = {
        {"sBitBtn2", "Tüm Carileri Listeler", "tum", 0},
        {"sepettus", "Sipariş sepetinde \r\nstok olan carileri listeler.", "sepet", 1},
        {"alinditus", "Yeni Alınan \r\nSiparişleri Listeler", "alindi", 2},
        {"onaylanditus", "Onaylanan Siparişler", "onaylandi", 3},
        {"goruldutus", "Görülen Siparişler", "goruldu", 4},
        {"parcalihazirlandi", "Eksik Hazırlanan siparişler", "parcali", 5},
        {"hazirlanditus", "Hazırlanan Siparişler", "hazirlandi", 6},
        {"sevktus", "Sevk Edilen Siparişler", "sevk", 7},
    };
    for (const Dugme &d : tanimlar) {
        QToolButton *dugme = DurumDugmesi(d.ad, d.ipucu, d.resim);
        sira->addWidget(dugme);
        // Copied so that each lambda captures its own number by value.
        const int durum = d.durum;
        if (durum == 0) {
            connect(dugme, &QToolButton::clicked, this, [this] {
                NEdit1->clear();
                CarileriAra();
            });
        } else {
            connect(dugme, &QToolButton::clicked, this, [this, durum] { DurumListele(durum); });
        }
    }
    // The lookup relies on DurumDugmesi having stored the button under its object name.
    dugmeler.value(QStringLiteral("goruldutus"))->setText(QStringLiteral("0"));
    return panel;
}

// A picture button whose caption, beside the picture, carries the counter; its description
// is the hint and is also written under both, so the row reads without hovering.
QToolButton *Tseccari::DurumDugmesi(const char *ad, const char *ipucu, const char *resim) {
    auto *dugme = new QToolButton(this);
    dugme->setObjectName(QLatin1String(ad));
    dugme->setToolTip(QString::fromUtf8(ipucu));
    dugme->setIcon(
        QIcon(QStringLiteral(":/simgeler/cari-") + QLatin1String(resim) + QStringLiteral(".svg")));
    dugme->setIconSize(QSize(34, 34));
    dugme->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    dugme->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    dugme->setMinimumHeight(74);
    // simplified() folds the hint's \r\n into a single space, so the label wraps to its own width.
    auto *aciklama = new QLabel(QString::fromUtf8(ipucu).simplified(), dugme);
    aciklama->setObjectName(QStringLiteral("aciklama"));
    aciklama->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    aciklama->setWordWrap(true);
    // The label covers the button, so it lets mouse clicks through to the button.
    aciklama->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *ic = new QVBoxLayout(dugme);
    ic->setContentsMargins(4, 0, 4, 4);
    ic->addStretch();
    ic->addWidget(aciklama);
    // SepetSayisiYaz, TusSonuclari and DugmeSirasiKur find the buttons by these names.
    dugmeler.insert(dugme->objectName(), dugme);
    return dugme;
}

QWidget *Tseccari::AramaKur() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    auto *sira = new QHBoxLayout(panel);
    sira->setContentsMargins(0, 4, 0, 4);
    auto *resim = new QLabel(panel);
    resim->setObjectName(QStringLiteral("Image1"));
    resim->setPixmap(QIcon(QStringLiteral(":/simgeler/ara.svg")).pixmap(24, 24));
    NEdit1->setObjectName(QStringLiteral("NEdit1"));
    NEdit1->setValidator(new BuyukHarfDogrulayici(NEdit1));
    NEdit1->setPlaceholderText(QString::fromUtf8("Cari kodu veya adı yazıp Enter'a basınız"));
    // Enter runs a search; the search itself is in CarileriAra.
    connect(NEdit1, &QLineEdit::returnPressed, this, &Tseccari::NEdit1KeyDown);
    sira->addWidget(resim);
    sira->addWidget(NEdit1, 1);
    return panel;
}

QWidget *Tseccari::KartKur() {
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *izgara = new QGridLayout(GroupBox1);
    izgara->setColumnStretch(1, 1);
    int satir = 0;
    for (const KartSatiri &s : kartSatirlari) {
        auto *baslik = new QLabel(QString::fromUtf8(s.baslik), GroupBox1);
        baslik->setProperty("kartBasligi", true);
        izgara->addWidget(baslik, satir, 0, Qt::AlignTop | Qt::AlignRight);
        for (const char *ad : s.degerler) {
            auto *deger = new QLabel(GroupBox1);
            deger->setObjectName(QLatin1String(ad));
            deger->setTextInteractionFlags(Qt::TextSelectableByMouse);
            // satir advances once per value label, not once per caption. The three Adres values
            // therefore take three rows, with the caption aligned to the first of them.
            izgara->addWidget(deger, satir++, 1);
            kart.insert(deger->objectName(), deger);
        }
    }
    // A stretch row after the last value keeps the card's rows packed at the top.
    izgara->setRowStretch(satir, 1);
    // These eight money labels are right-aligned at one fixed width so that their amounts line up.
    for (const char *ad : {"bakiye", "kredilimiti", "kullanilabilir", "vadesigecmis", "gun0_30",
                           "gun31_60", "gun61_90", "gun90"}) {
        QLabel *tutar = kart.value(QLatin1String(ad));
        tutar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tutar->setFixedWidth(180);
    }
    GroupBox1->setMinimumWidth(320);
    return GroupBox1;
}

QWidget *Tseccari::AltPanelKur() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel3"));
    auto *sira = new QHBoxLayout(panel);
    sira->setContentsMargins(0, 0, 0, 0);
    auto *sec = new QPushButton(QString::fromUtf8("Seç"), panel);
    sec->setObjectName(QStringLiteral("Button1"));
    sec->setProperty("birincil", true);
    // Neither button is auto-default, so Enter in the search field only runs the search; it does
    // not choose a customer or quit.
    sec->setAutoDefault(false);
    auto *vazgec = new QPushButton(QString::fromUtf8("Vazgeç"), panel);
    vazgec->setObjectName(QStringLiteral("Button2"));
    vazgec->setAutoDefault(false);
    connect(sec, &QPushButton::clicked, this, &Tseccari::CariSec);
    connect(vazgec, &QPushButton::clicked, this, &Tseccari::Button2Click);
    sira->addWidget(sec);
    sira->addStretch();
    sira->addWidget(vazgec);
    return panel;
}

void Tseccari::SepetSayisiYaz() {
    int sayi = 0;
    AcikBaglantiylaCagir(bag,
                         [&](TServerMethods1Client &vekil) { sayi = vekil.SepetSayisi(bilgim); });
    // sayi starts at 0, and any count below 1 clears the caption, so the basket button shows
    // nothing rather than "0".
    dugmeler.value(QStringLiteral("sepettus"))
        ->setText(sayi < 1 ? QString() : QString::number(sayi));
}

void Tseccari::TusSonuclari() {
    TTusSonuclari sonuc;
    AcikBaglantiylaCagir(bag, [&](TServerMethods1Client &vekil) {
        // Copies only when the server returned a value; otherwise sonuc keeps the counts it was
        // constructed with.
        if (const auto cevap = vekil.TusSonuclariVer(bilgim))
            sonuc.Kopyala(*cevap);
    });
    const std::pair<const char *, int> sayilar[] = {
        {"alinditus", sonuc.Alindi},         {"onaylanditus", sonuc.Onaylandi},
        {"goruldutus", sonuc.Goruldu},       {"parcalihazirlandi", sonuc.ParcaliHazirlandi},
        {"hazirlanditus", sonuc.Hazirlandi}, {"sevktus", sonuc.SevkEdildi},
    };
    // Every counter is written, including 0. This overwrites the "0" that DugmeSirasiKur gave
    // goruldutus.
    for (const auto &[ad, sayi] : sayilar)
        dugmeler.value(QLatin1String(ad))->setText(QString::number(sayi));
}

// Replaces each dotless ı (U+0131) with a plain i and leaves every other character as it is, so
// "kılıç" becomes "kiliç".
QString Tseccari::AramaMetniDuzelt(const QString &metin) {
    QString duzeltilmis = metin;
    return duzeltilmis.replace(QChar(0x0131), QLatin1Char('i'));
}

void Tseccari::CarileriAra() {
    // The text is corrected and then trimmed. An empty text is sent as it is, and the list is
    // whatever the server returns for it.
    const QString aranan = AramaMetniDuzelt(NEdit1->text()).trimmed();
    AcikBaglantiylaCagir(
        bag, [&](TServerMethods1Client &vekil) { CARILER = vekil.CariAra(bilgim, aranan); });
    ListeyiGoster();
    // With the text selected, the next typing replaces the previous search.
    NEdit1->selectAll();
    NEdit1->setFocus();
}

void Tseccari::DurumListele(int n) {
    AcikBaglantiylaCagir(
        bag, [&](TServerMethods1Client &vekil) { CARILER = vekil.CariSepetVer(bilgim, n); });
    ListeyiGoster();
    // Only the basket list (1) returns focus to the search field. The other states leave focus
    // where it was.
    if (n == 1) {
        NEdit1->selectAll();
        NEdit1->setFocus();
    }
}

void Tseccari::ListeyiGoster() {
    SayiAlanlariBicimle(CARILER);
    cxGrid1->setTable(&CARILER); // binds the new rows and focuses the first one
    cxGrid1->bestFit();
    // The card is written here for the row that is focused after binding; a negative row hides it.
    KartYaz(cxGrid1->focusedRow());
}

void Tseccari::KartYaz(int satir) {
    if (satir < 0) {
        GroupBox1->hide();
        return;
    }
    const auto yaz = [this](const char *ad, const QString &metin) {
        kart.value(QLatin1String(ad))->setText(metin);
    };
    const auto alan = [this, satir](const char *ad) { return alanYazisi(CARILER, satir, ad); };
    // Fields copied as plain text, given as the label name and then the table field.
    const char *duz[][2] = {{"carikod", "CARIKOD"}, {"cariadi", "CARIADI"}, {"yetkili", "YETKILI"},
                            {"ozelkod", "OZELKOD"}, {"anagrup", "ANAGRUP"}, {"altgrup", "ALTGRUP"},
                            {"adres1", "ADRES1"},   {"adres2", "ADRES2"},   {"telefon1", "TEL1"},
                            {"telefon2", "TEL2"},   {"fax1", "FAX1"},       {"fax2", "FAX2"},
                            {"gsm", "GSM"},         {"email", "EMAIL"},     {"indirim", "INDIRIM"},
                            {"vade", "VADE"}};
    for (const auto &[etiket, adi] : duz)
        yaz(etiket, alan(adi));
    // Two fields joined by a slash, so an empty district and city show as "/".
    yaz("ilce", alan("ILCE") + u'/' + alan("IL"));
    yaz("vergi", alan("VERGIDAIRESI") + u'/' + alan("VERGINO"));
    const auto tutar = [this, satir](const char *ad) {
        // Money fields get grouping and two decimals in the current locale, so 1234.5 shows as
        // 1,234.50 with that locale's separators.
        return formatFloat(QStringLiteral("#,###,##0.00"),
                           CARILER.value(satir, QString::fromLatin1(ad)).toDouble(), QLocale());
    };
    // The balance amount followed by the row's DURUM text.
    yaz("bakiye", tutar("TLBAKIYE") + u' ' + alan("DURUM"));
    // Without a limit there is no headroom to speak of.
    const bool limitli = CARILER.value(satir, u"LIMIT").toDouble() > 0;
    yaz("kredilimiti", limitli ? tutar("LIMIT") : QStringLiteral("Yok"));
    // Without a limit the available amount is left blank instead of showing a number.
    yaz("kullanilabilir", limitli ? tutar("KULLANILABILIR") : QString());
    for (const auto &[etiket, adi] : kartTutarlari)
        yaz(etiket, tutar(adi));
    GroupBox1->show();
}

std::optional<Tseccari::Cari> Tseccari::OdakCari() const {
    const int satir = cxGrid1->focusedRow();
    if (satir < 0)
        return std::nullopt;
    // A missing or non-numeric CARINO converts to 0, which counts as no customer.
    const int carino = CARILER.value(satir, u"CARINO").toInt();
    if (carino <= 0)
        return std::nullopt;
    return Cari{carino, CARILER.value(satir, u"SATICISI").toString()};
}

// Without a valid customer row nothing happens and the dialog stays open. Otherwise accept ends
// Sec's exec with true.
void Tseccari::CariSec() {
    const std::optional<Cari> cari = OdakCari();
    if (!cari)
        return;
    const int satir = cxGrid1->focusedRow();
    bilgim.CARINO = cari->carino;
    bilgim.carikod = CARILER.value(satir, u"CARIKOD").toString();
    bilgim.CariAdi = CARILER.value(satir, u"CARIADI").toString();
    accept();
}

// The customer's open balances; the console's session keeps its own customer.
void Tseccari::B1Click() {
    if (const std::optional<Cari> cari = OdakCari())
        Tbakiyesiparisler::KonsoldanAc(this, bag, bilgim, cari->carino);
}

// The focused customer's summary for one date, with that row's representative.
void Tseccari::C1Click() {
    const std::optional<Cari> cari = OdakCari();
    if (!cari)
        return;
    if (const auto tarihler = TarihSor(true))
        RaporAl(CariOzetiRaporu, cari->carino, cari->satici, tarihler->first, tarihler->second);
}

// The purchases and payments month by month with the focused row's representative: the
// table goes for the customer the session works for (customer 0: every customer of that
// representative) and takes its file name from it; the focused row only has to be a customer.
void Tseccari::CariAlSatTablosuSatcl1Click() {
    const std::optional<Cari> cari = OdakCari();
    if (!cari)
        return;
    if (const auto tarihler = TarihSor(false))
        RaporAl(CariAlisSatisRaporu, bilgim.CARINO, cari->satici, tarihler->first,
                tarihler->second);
}

// Every customer's receivables by due date: a representative of type 1 gets its own
// customers, named by its login name, which the server knows the representative by too.
void Tseccari::CariTopluAlacakVadeleri1Click() {
    // Any other customer type sends "." as the representative.
    const QString satici = bilgim.MusteriTipi == 1 ? bilgim.ADI : QStringLiteral(".");
    if (const auto tarihler = TarihSor(true))
        RaporAl(CariOzetiRaporu, 0, satici, tarihler->first, tarihler->second);
}

std::optional<std::pair<QDate, QDate>> Tseccari::TarihSor(bool tekTarih) {
    // The date dialog is destroyed when tarihsec goes out of scope, on either return.
    const std::unique_ptr<Ttarihsec> tarihsec = Ttarihsec::Ac(this);
    if (tekTarih)
        tarihsec->TekTarih();
    if (tarihsec->exec() != QDialog::Accepted)
        return std::nullopt;
    const QDate tarih1 = tarihsec->DateTimePicker1->date();
    // For a one-date report the hidden second picker is not read.
    return std::pair(tarih1, tekTarih ? tarih1 : tarihsec->DateTimePicker2->date());
}

// Report 7 for customer 120 is written as rapor127.pdf. Report 6 for customer 0 is written as
// rapor6.pdf.
QString Tseccari::RaporYolu(int raporno, int carino) {
    return BelgelerKlasoru() + QStringLiteral("/rapor") + QString::number(raporno + carino)
           + QStringLiteral(".pdf");
}

// The server's PDF into the documents folder, then the system's viewer. A report that does
// not come whole leaves no file (an older one of the name is gone) and opens nothing; the
// user is not told why. Only a connection that cannot be opened reaches the error report.
void Tseccari::RaporAl(int raporno, int carino, const QString &saticiadi, QDate tarih1,
                       QDate tarih2) {
    const QString yol = RaporYolu(raporno, carino);
    if (QFile::exists(yol))
        QFile::remove(yol);
    bool kaydedildi = false;
    bag.open();
    try {
        TServerMethods1Client vekil(bag);
        qint64 size = 0;
        const std::optional<QByteArray> pdf =
            vekil.RaporGetir(raporno, raporno, bilgim.Sirano, carino, saticiadi,
                             dayCountFromDate(tarih1), dayCountFromDate(tarih2), size);
        // All three must hold: the server gave a length, returned data, and the data has that
        // length. A size of 5000 with 4800 bytes saves nothing.
        if (size != 0 && pdf && pdf->size() == size) {
            QSaveFile dosya(yol);
            // QSaveFile replaces yol only on commit, so a failed write leaves no partial PDF at
            // that path.
            kaydedildi =
                dosya.open(QIODevice::WriteOnly) && dosya.write(*pdf) == size && dosya.commit();
        }
    } catch (...) {
        // No report: nothing opens.
    }
    // The connection is closed on both paths, after the catch.
    bag.close();
    if (kaydedildi)
        QDesktopServices::openUrl(QUrl::fromLocalFile(yol));
}

void Tseccari::Button2Click() {
    // "Vazgeç" ends the whole program, not only this dialog.
    ProgramiSonlandir();
}

void Tseccari::NEdit1KeyDown() {
    CarileriAra();
}

void Tseccari::showEvent(QShowEvent *event) {
    // FormShow runs on every show, after the base class has handled the event.
    QDialog::showEvent(event);
    FormShow();
}

void Tseccari::FormShow() {
    const QRect alan = screen()->availableGeometry();
    // Fills the screen's available area minus 50 pixels on each side, so an area of 1920×1040
    // gives 1820×940, placed 50 pixels in from its corner.
    setGeometry(alan.left() + 50, alan.top() + 50, alan.width() - 100, alan.height() - 100);
    NEdit1->setFocus();
}
