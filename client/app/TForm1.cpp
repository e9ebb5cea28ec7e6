/*
 * Builds the main window: a header with the user box and a banner, a search bar with busy
 * animations, a badge tab control holding the pages, a status legend and a marquee area. The
 * constructor puts these together and registers widgets and pages in the shared page context,
 * through which the pages reach the search box, the animations and each other. FormCreate must
 * follow construction: it fills the session record, sets up the connection, runs the login and the
 * role rules, then starts the background job that fills the header, banners and badges and may end
 * with the opening advertisement. Badge renewals also run in the background and keep only the
 * latest result.
 */
#include "TForm1.h"

#include "ArkaPlan.h"
#include "BuyukHarfDogrulayici.h"
#include "IstemciAyarlari.h"
#include "MenuKur.h"
#include "MesajGoster.h"
#include "MessageBoxes.h"
#include "MusteriTipi.h"
#include "ProgramiSonlandir.h"
#include "SayfaBaglami.h"
#include "SekmeSayaclari.h"
#include "Tacilisreklam.h"
#include "Tgirisform.h"
#include "TlsGuveni.h"

#include <BadgeTabWidget.h>
#include <BakiyelerSayfasi.h>
#include <CariEkstreSayfasi.h>
#include <DuyuruBaglantisi.h>
#include <DuyurularSayfasi.h>
#include <GifAnimator.h>
#include <KampanyaliStoklarSayfasi.h>
#include <MachineIdentity.h>
#include <Marquee.h>
#include <OncekiSiparislerSayfasi.h>
#include <SanalPosSayfasi.h>
#include <SepetSayfasi.h>
#include <SiparisHareketleri.h>
#include <StokListesiSayfasi.h>
#include <Tkullanicikayit.h>
#include <Tmailform.h>
#include <Traporform.h>
#include <Tseccari.h>
#include <UiFonts.h>
#include <Vitrin.h>
#include <YeniStoklarSayfasi.h>

#include <QCloseEvent>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMovie>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The tab image list: a page's picture number names one of these.
QIcon SekmeResmi(int resim) {
    static const QHash<int, const char *> dosyalar{
        {0, "stok"},   {1, "ekstre"}, {3, "onceki"}, {5, "duyuru"},    {6, "kampanya"},
        {7, "bakiye"}, {8, "sepet"},  {10, "yeni"},  {12, "sanalpos"},
    };
    // QHash::value gives nullptr for an unlisted number such as 2, so that page gets an empty
    // icon; number 8 gives ":/simgeler/sepet.svg".
    const char *dosya = dosyalar.value(resim);
    return dosya ? QIcon(QStringLiteral(":/simgeler/") + QLatin1String(dosya)
                         + QStringLiteral(".svg"))
                 : QIcon();
}

// The object name lets stylesheets select the label as #name.
QLabel *Etiket(const QString &ad, const QString &yazi, QWidget *sahip) {
    auto *etiket = new QLabel(yazi, sahip);
    etiket->setObjectName(ad);
    return etiket;
}

QLabel *Resim(const QString &ad, const QString &dosya, int boy, QWidget *sahip) {
    QLabel *resim = Etiket(ad, QString(), sahip);
    // The icon is rendered square, boy by boy pixels.
    resim->setPixmap(QIcon(dosya).pixmap(boy, boy));
    return resim;
}

// A flat (auto-raise) tool button whose 22-pixel icon comes from the same resource folder as the
// tab pictures; the tooltip is read as UTF-8 for its Turkish letters.
QToolButton *ResimDugmesi(const char *ad, const char *ipucu, const char *resim, QWidget *sahip) {
    auto *dugme = new QToolButton(sahip);
    dugme->setObjectName(QLatin1String(ad));
    dugme->setToolTip(QString::fromUtf8(ipucu));
    dugme->setIcon(
        QIcon(QStringLiteral(":/simgeler/") + QLatin1String(resim) + QStringLiteral(".svg")));
    dugme->setIconSize(QSize(22, 22));
    dugme->setAutoRaise(true);
    return dugme;
}

// Role columns, by their designed names in the stock, campaign, new-products and basket views.
const char *const temsilciSutunlari[] = {
    "cxGrid1DBTableView1KALAN",
    "cxGrid1DBTableView1ALINANSIPARIS",
    "cxGrid1DBTableView1VERILENSIPARIS",
    "cxGridDBColumnKALAN",
    "cxGridDBColumn49",
    "cxGridDBColumn50",
    "cxGridDBColumn19",
    "cxGridDBColumn22",
    "cxGridDBColumn23",
    "cxGridDBTableView1KALAN",
};
// Columns hidden for customer type 4, while temsilciSutunlari above are shown only for
// representatives; SutunYetkisi tries each name against the pages in turn.
const char *const kampanyaSutunlari[] = {
    "cxGrid1DBTableView1KAMPFIYAT",
    "cxGrid1DBTableView1K",
    "cxGridDBTableView5K",
    "cxGridDBTableView5KAMPFIYAT",
};

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
    , baglam(std::make_unique<SayfaBaglami>(sbilgi, bagc)) {
    setObjectName(QStringLiteral("Form1"));
    // Pages call this through the context after a change that can alter the badges; the lambda
    // holds this, which lives as long as the context it owns.
    baglam->balonlariYenile = [this] { BalonlariYenile(); };
    // The menus come first because BaslikKur hangs Genelmenu on Button3; the other way round it
    // would get a null menu.
    MenuleriKur();

    auto *govde = new QWidget(this);
    govde->setObjectName(QStringLiteral("govde"));
    auto *duzen = new QVBoxLayout(govde);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(BaslikKur());
    // The top banner strip takes no room until a picture arrives.
    RxGIFAnimator2 = new GifAnimator(govde);
    RxGIFAnimator2->setObjectName(QStringLiteral("RxGIFAnimator2"));
    RxGIFAnimator2->setFixedHeight(0);
    duzen->addWidget(RxGIFAnimator2);
    // AramaCubuguKur stores the search box, its buttons and the busy animations in the context, so
    // it must run before SayfalariKur builds the pages.
    duzen->addWidget(AramaCubuguKur());
    sPageControl1 = new BadgeTabWidget(govde);
    sPageControl1->setObjectName(QStringLiteral("sPageControl1"));
    // Stretch 1 gives the tab control all the height the fixed-height strips leave.
    duzen->addWidget(sPageControl1, 1);
    duzen->addWidget(DurumAciklamasiKur());
    duzen->addWidget(KayanYaziKur());
    setCentralWidget(govde);

    SayfalariKur();
    // Connecting only after the pages are added keeps the first tab's arrival from running Goster
    // during construction; aktifSayfa then records the starting tab, so the first real change
    // hides it.
    connect(sPageControl1, &BadgeTabWidget::currentChanged, this, &TForm1::sPageControl1Change);
    aktifSayfa = sPageControl1->currentIndex();
    resize(1280, 800);
    araedit->setFocus();
}

// The pages and the search suggestions read the context and filter the search box's events;
// they all go while the context still lives.
TForm1::~TForm1() {
    // Members such as baglam are destroyed before the QMainWindow base deletes its children, so
    // without this the pages would outlive the context.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

QWidget *TForm1::BaslikKur() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    // A plain QWidget paints a stylesheet background only with this attribute.
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setFixedHeight(100);
    auto *sira = new QHBoxLayout(panel);
    sira->setContentsMargins(12, 0, 0, 3);
    sira->setSpacing(12);

    QLabel *logo = Etiket(QStringLiteral("Image1"), QString(), panel);
    logo->setPixmap(QIcon(QStringLiteral(":/logo.svg")).pixmap(QSize(256, 80)));
    sira->addWidget(logo);
    // Stretch 1 lets the user box take the width left between the logo and the banner.
    sira->addWidget(KullaniciKutusuKur(), 1);

    RxGIFAnimator1 = new GifAnimator(panel);
    RxGIFAnimator1->setObjectName(QStringLiteral("RxGIFAnimator1"));
    RxGIFAnimator1->setFixedSize(409, 97); // the header's lower border takes the rest
    RxGIFAnimator1->setStretch(true);
    sira->addWidget(RxGIFAnimator1);

    Button3 = new QToolButton(panel);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setIcon(QIcon(QStringLiteral(":/simgeler/menu.svg")));
    Button3->setIconSize(QSize(48, 48));
    Button3->setFixedSize(84, 90);
    // The button gets a separate arrow part that drops Genelmenu.
    Button3->setPopupMode(QToolButton::MenuButtonPopup);
    Button3->setMenu(Genelmenu);
    sira->addWidget(Button3);
    return panel;
}

// The user box: fixed captions on the left, what the session holds on the right.
QWidget *TForm1::KullaniciKutusuKur() {
    auto *kutu = new QWidget(this);
    kutu->setObjectName(QStringLiteral("GridPanel1"));
    auto *izgara = new QGridLayout(kutu);
    izgara->setContentsMargins(0, 10, 0, 10);
    izgara->setHorizontalSpacing(4);
    izgara->setVerticalSpacing(2);
    // Stretch factors 1827 and 8173 split the free width about 18:82; in a 1000-pixel box the
    // captions get about 183 pixels and the values about 817, less spacing.
    izgara->setColumnStretch(0, 1827);
    izgara->setColumnStretch(1, 8173);
    kullanicilbl = Etiket(QStringLiteral("kullanicilbl"), QString(), kutu);
    cariadilbl = Etiket(QStringLiteral("cariadilbl"), QString(), kutu);
    saticilbl = Etiket(QStringLiteral("saticilbl"), QString(), kutu);
    // A long name is cut at the banner rather than widening the window.
    for (QLabel *deger : {kullanicilbl, cariadilbl, saticilbl})
        deger->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    const std::pair<const char *, QLabel *> satirlar[] = {
        {"Kullanıcı: ", kullanicilbl}, {"Firma: ", cariadilbl}, {"Temsilci: ", saticilbl}};
    int satir = 0;
    for (const auto &[baslik, deger] : satirlar) {
        auto *etiket = new QLabel(QString::fromUtf8(baslik), kutu);
        // The dynamic property lets the stylesheet style the captions apart from the values.
        etiket->setProperty("baslikEtiketi", true);
        etiket->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        izgara->addWidget(etiket, satir, 0);
        // satir++ after use places the three rows at 0, 1 and 2.
        izgara->addWidget(deger, satir++, 1);
    }
    return kutu;
}

QWidget *TForm1::AramaCubuguKur() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setFixedHeight(35);
    auto *sira = new QHBoxLayout(panel);
    sira->setContentsMargins(8, 2, 8, 2);
    sira->setSpacing(6);

    sira->addWidget(
        Resim(QStringLiteral("Image2"), QStringLiteral(":/simgeler/ara.svg"), 22, panel));
    araedit = new QLineEdit(panel);
    araedit->setObjectName(QStringLiteral("araedit"));
    araedit->setFixedWidth(340);
    // The validator is parented to the edit and goes with it.
    araedit->setValidator(new BuyukHarfDogrulayici(araedit));
    araedit->setPlaceholderText(QString::fromUtf8("Stok kodu veya ürün adı"));
    sira->addWidget(araedit);
    QToolButton *ara = ResimDugmesi("SpeedButton2", "Ara", "ara", panel);
    QToolButton *temizle = ResimDugmesi("SpeedButton1", "Temizle", "temizle", panel);
    sira->addWidget(ara);
    sira->addWidget(temizle);

    musteritus = new QPushButton(QString::fromUtf8("Başka Cari Seç"), panel);
    musteritus->setObjectName(QStringLiteral("musteritus"));
    musteritus->setAutoDefault(false);
    // Hidden until RolUygula shows it for a representative.
    musteritus->hide();
    connect(musteritus, &QPushButton::clicked, this, &TForm1::CariSecimAc);
    sira->addWidget(musteritus);

    // One hidden busy animation per page, each registered by object name in the context.
    for (const char *ad : {"gifstokara", "gifyeniler", "gifkampanyali", "gifduyuru", "gifoncekiler",
                           "gifsepet", "gifekstre"})
        sira->addWidget(MesgulAnimasyonu(QLatin1String(ad), panel));
    sira->addStretch();

    // The pages reach the search box and its two buttons only through the context; nothing here
    // connects the buttons.
    baglam->araedit = araedit;
    baglam->SpeedButton1 = temizle;
    baglam->SpeedButton2 = ara;
    return panel;
}

QLabel *TForm1::MesgulAnimasyonu(const QString &ad, QWidget *sahip) {
    QLabel *animasyon = Etiket(ad, QString(), sahip);
    animasyon->setFixedSize(28, 27);
    // The movie is parented to the label and deleted with it.
    animasyon->setMovie(new QMovie(QStringLiteral(":/bekle.gif"), {}, animasyon));
    animasyon->hide();
    // QHash::insert replaces an entry with the same name, so a repeated name would leave only the
    // last label reachable.
    baglam->animasyonlar.insert(ad, animasyon);
    return animasyon;
}

QWidget *TForm1::DurumAciklamasiKur() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel3"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setFixedHeight(27);
    auto *sira = new QHBoxLayout(panel);
    sira->setContentsMargins(10, 0, 10, 0);
    sira->setSpacing(4);
    sira->addWidget(new QLabel(QString::fromUtf8("Durum Açıklaması:"), panel));
    const std::pair<const char *, const char *> durumlar[] = {
        {"var", "Stok mevcut"},           {"ara", "Telefon Açınız"}, {"yolda", "Yolda"},
        {"tedarik", "Tedarik Sürecinde"}, {"ozel", "Özel Sipariş"},  {"yok", "Yok"}};
    for (const auto &[resim, yazi] : durumlar) {
        // 14 pixels precede each picture-and-text pair.
        sira->addSpacing(14);
        // For "var" the name is "durum-var" and the picture ":/simgeler/durum-var.svg".
        const QString ad = QStringLiteral("durum-") + QLatin1String(resim);
        sira->addWidget(
            Resim(ad, QStringLiteral(":/simgeler/") + ad + QStringLiteral(".svg"), 18, panel));
        sira->addWidget(new QLabel(QString::fromUtf8(yazi), panel));
    }
    sira->addStretch();
    return panel;
}

// The marquee area: the picture strip over the running text. The start-up job fills both.
QWidget *TForm1::KayanYaziKur() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel5"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setFixedHeight(40);
    auto *duzen = new QVBoxLayout(panel);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    auto *resimSeridi = new Marquee(panel);
    resimSeridi->setObjectName(QStringLiteral("RealTimeMarquee1"));
    // The picture strip starts hidden with no height, leaving the 40-pixel panel to the running
    // text.
    resimSeridi->setFixedHeight(0);
    resimSeridi->setItemSpacing(0); // the picture repeats without a seam
    resimSeridi->hide();
    duzen->addWidget(resimSeridi);
    auto *kayanyazi = new Marquee(panel);
    kayanyazi->setObjectName(QStringLiteral("kayanyazi"));
    kayanyazi->setFont(UiFonts::arial(24));
    kayanyazi->setItemSpacing(5);
    duzen->addWidget(kayanyazi, 1);
    QLabel *Image3 = Etiket(QStringLiteral("Image3"), QString(), panel);
    Image3->hide();
    // Both banners, both marquee strips, the hidden Image3 and the panel go to the Vitrin, which
    // BaslangicIsi's job receives through a QPointer.
    vitrin =
        new Vitrin({RxGIFAnimator1, RxGIFAnimator2, kayanyazi, resimSeridi, Image3, panel}, this);
    return panel;
}

void TForm1::MenuleriKur() {
    // Each entry gives an action's object name, and some a caption; the actions are then found
    // again by those names.
    Genelmenu = MenuKur(this, QStringLiteral("Genelmenu"),
                        {{"M1", "Mail Gönder"},
                         {"N8"},
                         {"HizliSiparis1", "Hızlı Sipariş"},
                         {"N12"},
                         {"N4", "Şifre Değiştirme İsteği"},
                         {"N3"},
                         {"siteadres1", ""},
                         {"N2"},
                         {"G1", "Çıkış"},
                         {"N10"},
                         {"R1", "Raporlar"}});
    // Its empty caption is filled in FormCreate with WebAdresi().
    siteadres1 = Genelmenu->findChild<QAction *>(QStringLiteral("siteadres1"));
    R1 = Genelmenu->findChild<QAction *>(QStringLiteral("R1"));
    // Shown again only for representatives, by RolUygula.
    R1->setVisible(false);
    const auto girdi = [this](const char *ad) {
        return Genelmenu->findChild<QAction *>(QLatin1String(ad));
    };
    connect(girdi("M1"), &QAction::triggered, this, &TForm1::M1Click);
    connect(girdi("N4"), &QAction::triggered, this, &TForm1::N4Click);
    connect(siteadres1, &QAction::triggered, this, &TForm1::siteadres1Click);
    connect(girdi("G1"), &QAction::triggered, this, &TForm1::G1Click);
    connect(R1, &QAction::triggered, this, &TForm1::R1Click);
    connect(girdi("HizliSiparis1"), &QAction::triggered, this, [this] {
        // The quick order goes to the basket page only if one is registered; sayfa<SepetSayfasi>()
        // yields null otherwise.
        if (auto *sepet = baglam->sayfa<SepetSayfasi>())
            sepet->HizliSiparisAc();
    });
}

// The pages in tab order.
void TForm1::SayfalariKur() {
    // The stock list page is also handed to SiparisHareketleri::StokMenusunuBagla with the
    // context.
    auto *stokListesi = new StokListesiSayfasi(*baglam);
    sayfaEkle(stokListesi);
    SiparisHareketleri::StokMenusunuBagla(*baglam, *stokListesi);
    sayfaEkle(new SepetSayfasi(*baglam));
    sayfaEkle(new OncekiSiparislerSayfasi(*baglam));
    sayfaEkle(new CariEkstreSayfasi(*baglam));
    sayfaEkle(new YeniStoklarSayfasi(*baglam));
    sayfaEkle(new KampanyaliStoklarSayfasi(*baglam));
    sayfaEkle(new DuyurularSayfasi(*baglam));
    sayfaEkle(new BakiyelerSayfasi(*baglam));
    sayfaEkle(new SanalPosSayfasi(*baglam));
    // The payment page stays out of reach: its tab is not shown.
    sPageControl1->setTabVisible(sPageControl1->indexOf(sayfa(QStringLiteral("ss"))), false);
}

void TForm1::sayfaEkle(SekmeSayfasi *yeni) {
    // Appending before addTab keeps each page's place in baglam->sayfalar equal to its tab index
    // (first page 0, second 1, ...), which sPageControl1Change relies on.
    baglam->sayfalar.append(yeni);
    const int index = sPageControl1->addTab(yeni, yeni->Yazi(), SekmeResmi(yeni->Tanim().resim));
    // The tab index is captured when the tab is added, so later caption changes go to this page's
    // tab.
    connect(yeni, &SekmeSayfasi::yaziDegisti, this,
            [this, index](const QString &yazi) { sPageControl1->setTabText(index, yazi); });
    // A page whose tab the role hides is not brought forward (an announcement's link).
    connect(yeni, &SekmeSayfasi::aktifIstendi, this, [this, yeni] {
        if (sPageControl1->isTabVisible(sPageControl1->indexOf(yeni)))
            sPageControl1->setCurrentWidget(yeni);
    });
}

SekmeSayfasi *TForm1::sayfa(const QString &ad) const {
    // Linear search by object name; the first match wins and nullptr means no page has that name.
    for (SekmeSayfasi *s : baglam->sayfalar) {
        if (s->objectName() == ad)
            return s;
    }
    return nullptr;
}

// The hidden handler of the page left, then the shown handler of the page shown.
void TForm1::sPageControl1Change(int index) {
    // Guards against -1 and out-of-range values before calling Gizle.
    if (aktifSayfa >= 0 && aktifSayfa < baglam->sayfalar.size())
        baglam->sayfalar.at(aktifSayfa)->Gizle();
    aktifSayfa = index;
    // Index -1, no current tab, shows nothing.
    if (index >= 0)
        baglam->sayfalar.at(index)->Goster();
}

bool TForm1::FormCreate() {
    // The advertisement count and the shown flag are reset, so AcilisReklamGoster waits for the
    // job's count.
    _acilisadet = 0;
    _acilisgoruldu = false;
    // Not the platform's display name: that would be appended to every window's caption.
    MessageBoxes::setApplicationTitle(QStringLiteral("Varnel Otomotiv B2B"));
    setWindowTitle(QString::fromUtf8("Varnel Otomotiv B2B Programı"));
    // The message boxes carry their 15-point font themselves (QtMessageBoxes).
    sbilgi = TSonucBilgisi();
    sbilgi.BilgiSayarAdi = BilgisayarAdiAl();
    sbilgi.BilgisayarKullanici = KullaniciAdiAl();
    sbilgi.Icip = YerelIpAl();
    sbilgi.BILGISAYARID = BilgisayarIdAl();
    // Host, port, TLS and certificate come from the client settings before the login uses the
    // connection.
    bagc.setHostName(SunucuAdi());
    bagc.setPort(SunucuPortu());
    bagc.setTls(SunucuSifreli());
    bagc.setCertificateFile(SertifikaDosyasi());
    TlsGuveni::uygula(SertifikaDosyasi());
    siteadres1->setText(WebAdresi());
    // Without a login the start-up job never starts.
    if (!YetkiAyarla())
        return false;
    BaslangicIsi();
    return true;
}

bool TForm1::YetkiAyarla() {
    {
        Tgirisform girisform(bagc, sbilgi);
        if (girisform.exec() != QDialog::Accepted) {
            ProgramiSonlandir();
            return false;
        }
    }
    RolUygula();
    return true;
}

// What the role shows or hides: a representative (1, 2) gets the customer choice, the stock
// on hand and order quantities and the reports; type 3 sees no order status in the basket;
// type 4 sees no campaigns.
void TForm1::RolUygula() {
    const int tip = sbilgi.MusteriTipi;
    // Only representatives see the customer choice button, the reports entry and the columns in
    // temsilciSutunlari.
    const bool temsilci = TemsilciMi(tip);
    musteritus->setVisible(temsilci);
    R1->setVisible(temsilci);
    if (temsilci) {
        for (const char *sutun : temsilciSutunlari)
            SutunYetkisi(sutun, true);
    }
    if (tip == 3)
        SutunYetkisi("cxGridDBTableView1DURUM", false);
    if (tip == 4) {
        // Type 4 also loses the campaign tab, not only its columns.
        sPageControl1->setTabVisible(sPageControl1->indexOf(sayfa(QStringLiteral("skampanyali"))),
                                     false);
        for (const char *sutun : kampanyaSutunlari)
            SutunYetkisi(sutun, false);
    }
}

void TForm1::SutunYetkisi(const char *sutunAdi, bool goster) {
    const QString ad = QLatin1String(sutunAdi);
    // Stops at the first page that claims the column; a name no page knows changes nothing.
    for (SekmeSayfasi *s : baglam->sayfalar) {
        if (s->SutunYetkisi(ad, goster))
            return;
    }
}

// One step after the other on one pool thread: the header, the running text, the three
// banners, the number of opening advertisements and the tab badges; then, on the
// user-interface thread, the opening advertisement. Each step clones the connection cloned
// here, so the job needs nothing of the window but what it hands back to it.
void TForm1::BaslangicIsi() {
    // Everything the job needs is captured by value now, so the pool thread never reads the
    // window's members; the QPointers tell the callbacks whether the window or Vitrin still exist.
    const QPointer<TForm1> pencere(this);
    const QPointer<Vitrin> v(vitrin);
    const std::shared_ptr<const Connection> kaynak = bagc.CloneConnection();
    const TSonucBilgisi bilgi = sbilgi;
    // The badge pages are looked up here on the user-interface thread, before the job starts.
    const BalonSayfalari balonlar = Balonlar();
    // Stays true until the Await callback clears it after the last step.
    baslangicSuruyor = true;
    ArkaPlan([pencere, v, kaynak, bilgi, balonlar] {
        AnaBilgiAl(pencere);
        Vitrin::KayanYaziAl(v, *kaynak);
        Vitrin::BannerREsimAl(v, *kaynak);
        Vitrin::BannerREsimAlUst(v, *kaynak);
        Vitrin::BannerREsimAlAlt(v, *kaynak);
        const int adet = SekmeSayaclari::AcilisReklamAdetAl(*kaynak);
        // Like the header step, the count reaches the window on the user-interface thread, where
        // AcilisReklamGoster reads it.
        ArayuzdeCalistir([pencere, adet] {
            if (pencere)
                pencere->_acilisadet = adet;
        });
        SekmeSayaclari::BalonYaz(*kaynak, bilgi, balonlar);
    })->Await([pencere] {
        // The window may have been destroyed while the job ran.
        if (!pencere)
            return;
        pencere->baslangicSuruyor = false;
        pencere->AcilisReklamGoster();
    });
}

BalonSayfalari TForm1::Balonlar() const {
    // The five pages that carry badges, looked up by object name.
    return {sayfa(QStringLiteral("ssepet")), sayfa(QStringLiteral("syeniler")),
            sayfa(QStringLiteral("skampanyali")), sayfa(QStringLiteral("sTabSheetduyuru")),
            sayfa(QStringLiteral("sTabbakiyeler"))};
}

// A failed renewal leaves the badges as they were: the change it follows has been shown.
void TForm1::BalonlariYenile() {
    const QPointer<TForm1> pencere(this);
    const std::shared_ptr<const Connection> kaynak = bagc.CloneConnection();
    const TSonucBilgisi bilgi = sbilgi;
    // Each call takes a new number; if calls 5 and 6 overlap and 5 finishes last, 5 no longer
    // equals balonSirasi and is dropped.
    const int sira = ++balonSirasi;
    // The optional stays empty when reading throws, and the callback then writes nothing.
    auto satirlar = std::make_shared<std::optional<QList<QStringList>>>();
    ArkaPlan([kaynak, bilgi, satirlar] {
        try {
            *satirlar = SekmeSayaclari::BalonlariOku(*kaynak, bilgi);
        } catch (const std::exception &) {
        }
    })->Await([pencere, sira, bilgi, satirlar] {
        // The CARINO check drops a count made for a customer the session has since left through
        // CariSecimAc.
        if (pencere && *satirlar && sira == pencere->balonSirasi
            && bilgi.CARINO == pencere->sbilgi.CARINO)
            SekmeSayaclari::BalonlariYaz(pencere->Balonlar(), **satirlar);
    });
}

void TForm1::AnaBilgiAl(const QPointer<TForm1> &pencere) {
    // Static and run on the pool thread: only the QPointer passes, and all label work happens on
    // the user-interface thread.
    ArayuzdeCalistir([pencere] {
        if (pencere)
            pencere->BasliklariYaz();
    });
}

// At most once per run, and only when the server announced advertisements. A picture with a
// link leads where the announcements' links lead.
void TForm1::AcilisReklamGoster() {
    if (_acilisgoruldu || _acilisadet <= 0)
        return;
    // Set before the dialog opens, so a second call during its modal loop returns at once.
    _acilisgoruldu = true;
    QString arama;
    {
        const std::unique_ptr<Tacilisreklam> reklam = Tacilisreklam::Ac(this, bagc);
        if (reklam->exec() != QDialog::Accepted)
            return;
        arama = reklam->arama;
    }
    // Reached only on accept, which Tacilisreklam gives just when the page's search text is not
    // blank.
    DuyuruBaglantisiniAc(*baglam, arama);
}

void TForm1::BasliklariYaz() {
    kullanicilbl->setText(sbilgi.ADI);
    cariadilbl->setText(sbilgi.CariAdi);
    // A representative A with phone P and mail M reads "A Telefonu: P email: M".
    saticilbl->setText(sbilgi.SaticiAdi + QStringLiteral(" Telefonu: ") + sbilgi.SaticiTelefon
                       + QStringLiteral(" email: ") + sbilgi.SaticiMail);
    // The labels can be cut at the banner, so the tooltip carries the full text.
    for (QLabel *deger : {kullanicilbl, cariadilbl, saticilbl})
        deger->setToolTip(deger->text());
}

void TForm1::closeEvent(QCloseEvent *event) {
    bool CanClose = true;
    FormCloseQuery(CanClose);
    // FormCloseQuery always leaves CanClose false, so the close event is always ignored; on Yes
    // the process ends instead.
    event->setAccepted(CanClose);
}

// Yes ends the process at once, whatever still runs; nothing is saved.
void TForm1::FormCloseQuery(bool &CanClose) {
    CanClose = false;
    if (MesajGoster(QString::fromUtf8("Programdan Çıkmak İstiyor musunuz ?"),
                    MsgDlgType::Confirmation, {MsgDlgBtn::Yes, MsgDlgBtn::No}, 0, MsgDlgBtn::Yes)
        == mrYes)
        ProgramiSonlandir();
}

void TForm1::G1Click() {
    // Goes through closeEvent, so the exit question is asked here too.
    close();
}

// The request windows work on their own clone of the connection and a copy of the session;
// each lives for one showing.
void TForm1::M1Click() {
    Tmailform::Ac(this, bagc, sbilgi)->exec();
}

void TForm1::N4Click() {
    SifreIstekAc();
}

void TForm1::SifreIstekAc() {
    Tkullanicikayit::Ac(this, bagc, sbilgi)->exec();
}

void TForm1::R1Click() {
    Traporform::Ac(this, bagc, sbilgi)->exec();
}

void TForm1::siteadres1Click() {
    // Opens the site in the system browser, then returns focus to the search box with its text
    // selected so typing replaces it.
    QDesktopServices::openUrl(QUrl(WebAdresi()));
    araedit->selectAll();
    araedit->setFocus();
}

// "Başka Cari Seç": whatever the console ends with (a choice or its close box), the window
// then works for the session's customer: header, basket, an empty stock list in front.
void TForm1::CariSecimAc() {
    // Sec may change sbilgi; everything below rereads it.
    Tseccari::Sec(this, bagc, sbilgi);
    BasliklariYaz();
    for (SekmeSayfasi *s : baglam->sayfalar)
        s->CariDegisti();
    // A renewal still running for the previous customer fails the CARINO check and is dropped.
    BalonlariYenile();
    SekmeSayfasi *stoklistesi = sayfa(QStringLiteral("sstoklistesi"));
    // The caption uses the count=title form, so "0=Stok Listesi" sets the tab to zero items.
    stoklistesi->BaslikYaz(QStringLiteral("0=Stok Listesi"));
    stoklistesi->AktifYap();
    araedit->selectAll();
    araedit->setFocus();
}
