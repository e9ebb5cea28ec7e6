/*
 * The balances window loads one customer's open balances from the server into `bakiyesepet` and
 * binds them to a grid. It keeps the panel below in step: totals from every row, and the order
 * facts of the focused row, fetched each time the focus moves. An opener builds the window,
 * applies a `Yetkiler` set that hides columns and the price action, and calls `BakiyeAlalim`.
 * `PencereAc` and `KonsoldanAc` do this for a stack-bound modal run, and `Gom` places the window
 * inside a page. Each context-menu action reads the focused row into a `Satir`, asks for a
 * confirmation or new values, and sends one call through `Degistir`. `Degistir` then reloads the
 * list and emits `degisti`.
 */
#include "Tbakiyesiparisler.h"

#include "EkranBoyutu.h"
#include "ExcelKaydet.h"
#include "HataGoster.h"
#include "SiparisDipPaneli.h"
#include "SiparisSutunlari.h"
#include "Tbakiyedegistir.h"
#include "Tfiyatdegistir.h"

#include <CurrencyEdit.h>
#include <DataGrid.h>
#include <DurumResimleri.h>
#include <MenuKur.h>
#include <MesajGoster.h>
#include <MessageBoxes.h>
#include <MusteriTipi.h>
#include <SiparisToplamlari.h>
#include <SunucuCagir.h>
#include <SutunGenislikAyarla.h>
#include <UiFonts.h>

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

// The focused balance as the changes read it.
struct Tbakiyesiparisler::Satir {
    int stokno = 0;        // STOK_STOKNO
    int sirano = 0;        // SIRANO, the basket line that was ordered
    int siparisSirano = 0; // STOKHAR_NO, the order line
    double miktar = 0;     // MIKTAR, ordered
    double kalan = 0;      // KALAN, still open
    double teslimEdilen = 0;
    // These three are the starting values of the price dialog opened by "Fiyat Değiştir".
    double birimFiyat = 0;
    double oran1 = 0;
    double kdv = 0;
    // `eldeki` stays text and is shown in "Bakiye Değiştir" exactly as the grid holds it.
    QString barkod, aciklama, finishKod, marka, model, eldeki;
};

namespace {

// A number as plain text, the way a value without a display format reads (2,5 in Turkish).
QString Sayi(double deger) {
    // A default-constructed `QLocale` follows the application's default locale. With group
    // separators left out and 15 significant digits in 'g' form, 1500 reads "1500", 2.5 reads
    // "2,5" under Turkish, and 3.0 reads "3".
    QLocale yerel;
    yerel.setNumberOptions(QLocale::OmitGroupSeparator);
    return yerel.toString(deger, 'g', 15);
}

// Returns true only when the answer is Yes; No or any other result counts as no. `varsayilan` is
// passed on as the box's default button: deleting defaults to No, changing to Yes.
bool EvetMi(const char *soru, MsgDlgBtn varsayilan) {
    return MesajGoster(QString::fromUtf8(soru), MsgDlgType::Confirmation,
                       {MsgDlgBtn::Yes, MsgDlgBtn::No}, 0, varsayilan)
           == mrYes;
}

} // namespace

Tbakiyesiparisler::Yetkiler Tbakiyesiparisler::Yetkiler::Sekme(int musteriTipi) {
    // Customer type 2 gets the first price and "Fiyat Değiştir"; types that `TemsilciMi` accepts
    // get stock on hand and order quantities; only type 3 loses the state column.
    return {musteriTipi == 2, TemsilciMi(musteriTipi), TemsilciMi(musteriTipi), musteriTipi != 3};
}

Tbakiyesiparisler::Yetkiler Tbakiyesiparisler::Yetkiler::Pencere(int musteriTipi) {
    // Differs from `Sekme` in one way: the ordered and given quantities stay hidden for every
    // type.
    return {musteriTipi == 2, TemsilciMi(musteriTipi), false, musteriTipi != 3};
}

Tbakiyesiparisler::Yetkiler Tbakiyesiparisler::Yetkiler::Konsol(int musteriTipi) {
    // From the console, stock on hand, quantities and state are shown for every type; the first
    // price still depends on type 2.
    return {musteriTipi == 2, true, true, true};
}

Tbakiyesiparisler::Tbakiyesiparisler(QWidget *owner, Connection &bagim, const TSonucBilgisi &bilgi)
    : QDialog(owner)
    , bagim(bagim)
    , bilgi(bilgi) {
    setObjectName(QStringLiteral("bakiyesiparisler"));
    setWindowTitle(QString::fromUtf8("Bakiye Siparişler"));
    resize(1284, 640);
    cxGrid2 = new DataGrid(this);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    cxGrid2->setFont(UiFonts::tahoma(13));
    cxGrid2->setColumns(BakiyeSutunlari());
    cxGrid2->setFooterVisible(true);
    cxGrid2->setTable(&bakiyesepet);
    // The filter watches the grid's resizes, which redo the column widths in `eventFilter`.
    cxGrid2->installEventFilter(this);
    Panel1 = new SiparisDipPaneli(this);
    // `MenuKur` sets the grid's context-menu policy, so it must run after `cxGrid2` exists.
    MenuKur();

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(cxGrid2, 1);
    duzen->addWidget(DurumAciklamasiKur());
    duzen->addWidget(Panel1);

    connect(cxGrid2, &DataGrid::focusedRowChanged, this,
            &Tbakiyesiparisler::cxGridDBTableView1FocusedRecordChanged);
    connect(Panel1->Button1, &QPushButton::clicked, this, &Tbakiyesiparisler::Button1Click);
    connect(Panel1->Button2, &QPushButton::clicked, this, &Tbakiyesiparisler::Button2Click);
}

void Tbakiyesiparisler::MenuKur() {
    PopupMenu1 = ::MenuKur(this, QStringLiteral("PopupMenu1"),
                           {{"B1", "Bakiyeyi Sil"},
                            {"N1"},
                            {"B2", "Bakiye Değiştir"},
                            {"N2"},
                            {"F1", "Fiyat Değiştir"}});
    // The actions are found by the object names given in the list above. `F1` stays hidden until
    // `YetkiUygula` shows it for the first-price right.
    B1 = PopupMenu1->findChild<QAction *>(QStringLiteral("B1"));
    B2 = PopupMenu1->findChild<QAction *>(QStringLiteral("B2"));
    F1 = PopupMenu1->findChild<QAction *>(QStringLiteral("F1"));
    F1->setVisible(false);
    connect(B1, &QAction::triggered, this, &Tbakiyesiparisler::B1Click);
    connect(B2, &QAction::triggered, this, &Tbakiyesiparisler::B2Click);
    connect(F1, &QAction::triggered, this, &Tbakiyesiparisler::F1Click);
    cxGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGrid2, &QWidget::customContextMenuRequested, this, [this](const QPoint &yer) {
        // The point is mapped from the grid's viewport to the screen, so the menu opens where the
        // right click was made.
        PopupMenu1->popup(cxGrid2->viewport()->mapToGlobal(yer));
    });
}

// What the stock state icons of the "Durum" column mean.
QWidget *Tbakiyesiparisler::DurumAciklamasiKur() {
    auto *serit = new QWidget(this);
    serit->setObjectName(QStringLiteral("DurumAciklamasi"));
    serit->setFixedHeight(30);
    auto *sira = new QHBoxLayout(serit);
    sira->setContentsMargins(8, 2, 8, 2);
    sira->setSpacing(2);
    sira->addWidget(new QLabel(QString::fromUtf8("Durum Açıklaması:    "), serit));
    const QList<QPixmap> resimler = DurumResimleri::Liste();
    // The first number of each pair indexes `DurumResimleri::Liste`, and `at` requires an entry
    // there. Index 8 needs a list of at least nine pictures; the legend order is not the index
    // order.
    const std::pair<int, const char *> durumlar[] = {
        {0, " Stok mevcut  "},      {8, " Telefon Açınız  "}, {2, " Yolda  "},
        {5, " Tedarik Sürecinde "}, {1, " Özel Sipariş  "},   {4, " Yok  "}};
    for (const auto &[resim, yazi] : durumlar) {
        auto *simge = new QLabel(serit);
        simge->setPixmap(resimler.at(resim));
        sira->addWidget(simge);
        sira->addWidget(new QLabel(QString::fromUtf8(yazi), serit));
    }
    sira->addStretch(1);
    return serit;
}

void Tbakiyesiparisler::PencereAc(QWidget *AOwner, Connection &bagc, const TSonucBilgisi &sbilgi,
                                  const std::function<void()> &degisince) {
    // The window lives on the stack: `exec` blocks, and the window is destroyed on return. Because
    // the window is the connection's context, `degisince` can run only while it exists.
    Tbakiyesiparisler pencere(AOwner, bagc, sbilgi);
    connect(&pencere, &Tbakiyesiparisler::degisti, &pencere, degisince);
    pencere.YetkiUygula(Yetkiler::Pencere(sbilgi.MusteriTipi));
    pencere.BakiyeAlalim();
    // The window is sized from the screen before `exec`; the console path maximises instead.
    pencere.Goster();
    pencere.exec();
}

void Tbakiyesiparisler::KonsoldanAc(QWidget *AOwner, Connection &bag, const TSonucBilgisi &bilgi,
                                    int carino) {
    // Only the copy gets the chosen customer, so the balances loaded and every change sent from
    // this window carry `carino`.
    TSonucBilgisi musteri = bilgi;
    musteri.CARINO = carino;
    Tbakiyesiparisler pencere(AOwner, bag, musteri);
    pencere.setWindowState(Qt::WindowMaximized);
    // The rights follow the console user's own customer type, not that of the customer shown.
    pencere.YetkiUygula(Yetkiler::Konsol(bilgi.MusteriTipi));
    pencere.BakiyeAlalim();
    pencere.exec();
}

void Tbakiyesiparisler::YetkiUygula(const Yetkiler &yetkiler) {
    const std::pair<const char16_t *, bool> sutunlar[] = {
        {u"ILKFIYAT", yetkiler.ilkFiyat},
        {u"ELDEKI", yetkiler.eldeki},
        {u"ALINANSIPARIS", yetkiler.siparisMiktarlari},
        {u"VERILENSIPARIS", yetkiler.siparisMiktarlari},
        {u"DURUM", yetkiler.durum}};
    // Each field's column is shown and offered by the same flag; `ALINANSIPARIS` and
    // `VERILENSIPARIS` share the quantities flag.
    for (const auto &[alan, goster] : sutunlar) {
        const int sutun = cxGrid2->columnOfField(alan);
        cxGrid2->setColumnShown(sutun, goster);
        cxGrid2->setColumnOffered(sutun, goster);
    }
    F1->setVisible(yetkiler.ilkFiyat);
}

void Tbakiyesiparisler::Gom(QWidget *sayfa) {
    // `Qt::Widget` drops the window flags, so the dialog becomes a plain child of `sayfa` inside
    // the page.
    setParent(sayfa, Qt::Widget);
    Panel1->Button1->hide();
    gomulu = true;
}

void Tbakiyesiparisler::reject() {
    // Embedded, the window is the page itself: it goes only with the page.
    if (!gomulu)
        QDialog::reject();
}

void Tbakiyesiparisler::Goster() {
    EkranaGoreBoyutla(*this, 50, 150);
}

bool Tbakiyesiparisler::eventFilter(QObject *watched, QEvent *event) {
    if (watched == cxGrid2 && event->type() == QEvent::Resize)
        SutunGenislikAyarla();
    return QDialog::eventFilter(watched, event);
}

void Tbakiyesiparisler::SutunGenislikAyarla() {
    ::SutunGenislikAyarla(*cxGrid2, cxGrid2->screen()->geometry().width());
}

void Tbakiyesiparisler::BakiyeAlalim() {
    DataTable yeni;
    const int carino = bilgi.CARINO;
    // The result lands in a local table first. If the call fails, the step stops with
    // `bakiyesepet` and the grid unchanged.
    AcikBaglantiylaCagir(bagim,
                         [&](TServerMethods1Client &vekil) { yeni = vekil.BakiyelerVer2(carino); });
    SayiAlanlariBicimle(yeni);
    // The grid is detached while its table is replaced and attached again after, so it never reads
    // a table that is being moved.
    cxGrid2->detach();
    bakiyesepet = std::move(yeni);
    // The facts of a line that is gone must not stay; the first row's order comes in their
    // place as the grid focuses it.
    asagi = TSiparisDipAyrinti();
    cxGrid2->attach();
    SutunGenislikAyarla();
    BakiyeToplamHesapla();
}

void Tbakiyesiparisler::BakiyeToplamHesapla() {
    // Totals cover every row, whatever the focus.
    Panel1->ToplamYaz(SiparisToplamlari::Hesapla(bakiyesepet, SiparisToplamlari::Satirlar::Hepsi));
    DipYaz();
}

void Tbakiyesiparisler::DipYaz() {
    Panel1->DipYaz(asagi, false);
}

void Tbakiyesiparisler::SiparisDipGetir(TSiparisDipAyrinti &hedef, int idno) {
    AcikBaglantiylaCagir(bagim, [&](TServerMethods1Client &vekil) {
        // When the server returns nothing, an empty record replaces the old one, so the panel
        // clears instead of keeping another order's facts.
        hedef = vekil.SiparisAytintisiDip(0, idno).value_or(TSiparisDipAyrinti());
    });
}

void Tbakiyesiparisler::cxGridDBTableView1FocusedRecordChanged(int satir) {
    // A negative row means nothing is focused, for example an empty list; the current facts stay
    // as they are.
    if (satir < 0)
        return;
    // The focused row's `IDNO` chooses the order whose facts are fetched.
    const int idno = int(bakiyesepet.integer(satir, bakiyesepet.columnIndex(u"IDNO")));
    // The focus moves inside the grid's own handling: an error is shown, not thrown through it.
    HatasiniGoster([&] {
        SiparisDipGetir(asagi, idno);
        DipYaz();
    });
}

Tbakiyesiparisler::Satir Tbakiyesiparisler::OdakSatiri() const {
    const auto sayi = [this](const char16_t *alan) {
        // A field that is missing or empty reads as 0 here and as empty text below.
        return cxGrid2->focusedValue(alan).toDouble();
    };
    const auto yazi = [this](const char16_t *alan) {
        return cxGrid2->focusedValue(alan).toString();
    };
    Satir s;
    s.stokno = int(sayi(u"STOK_STOKNO"));
    s.sirano = int(sayi(u"SIRANO"));
    s.siparisSirano = int(sayi(u"STOKHAR_NO"));
    s.miktar = sayi(u"MIKTAR");
    s.kalan = sayi(u"KALAN");
    s.teslimEdilen = sayi(u"TESLIMEDILEN");
    s.birimFiyat = sayi(u"BIRIMFIYAT");
    s.oran1 = sayi(u"INDIRIMORANI1");
    s.kdv = sayi(u"KDV");
    s.barkod = yazi(u"BARKOD");
    s.aciklama = yazi(u"ACIKLAMA");
    s.finishKod = yazi(u"FINISHKOD");
    s.marka = yazi(u"MARKA");
    s.model = yazi(u"MODEL");
    s.eldeki = yazi(u"ELDEKI");
    return s;
}

template <class F> void Tbakiyesiparisler::Degistir(F &&cagri) {
    // Each change sends its own copy of the session record, passed to `cagri` by const reference.
    const TSonucBilgisi kopya = bilgi;
    AcikBaglantiylaCagir(bagim, [&](TServerMethods1Client &vekil) { cagri(vekil, kopya); });
    // The reload and the signal come only after a call that returned; an error thrown by the call
    // skips both.
    BakiyeAlalim();
    Q_EMIT degisti();
}

void Tbakiyesiparisler::B1Click() {
    if (cxGrid2->focusedRow() < 0)
        return;
    // The row is read before the question is asked, so the change uses the values the user saw
    // when choosing.
    const Satir s = OdakSatiri();
    if (!EvetMi("Sipariş Bakiyesini Silmek İstiyor musunuz ?", MsgDlgBtn::No))
        return;
    BakiyeSil(s);
}

void Tbakiyesiparisler::BakiyeSil(const Satir &s) {
    Degistir([&](TServerMethods1Client &vekil, const TSonucBilgisi &k) {
        // The ordered quantity and the open quantity are sent as they were read, next to the three
        // numbers that identify the line.
        vekil.BakiyeDuzenle(k, s.stokno, s.sirano, s.siparisSirano, s.miktar, s.kalan, s.barkod);
    });
}

void Tbakiyesiparisler::B2Click() {
    if (cxGrid2->focusedRow() < 0)
        return;
    const Satir s = OdakSatiri();
    if (!EvetMi("Sipariş Bakiyesini Değiştirmek İstiyor musunuz ?", MsgDlgBtn::Yes))
        return;
    const auto d = Tbakiyedegistir::Ac(this);
    d->barkod->setText(s.barkod);
    d->adi->setText(s.aciklama);
    d->finishkod->setText(s.finishKod);
    d->marka->setText(s.marka);
    d->model->setText(s.model);
    d->alinansiparis->setText(Sayi(s.miktar));
    d->teslimedilen->setText(Sayi(s.teslimEdilen));
    d->eskibakiye->setText(Sayi(s.kalan));
    d->elimizde->setText(s.eldeki);
    // The "Elimizde" value is hidden for customer type 0.
    d->elimizde->setVisible(bilgi.MusteriTipi != 0);
    if (d->exec() != QDialog::Accepted)
        return;
    // Runs only after "Değiştir" or Enter; the spin box's value goes to the server in both
    // quantity places.
    BakiyeMiktarDegistir(s, d->adet->value());
    MesajGoster(QString::fromUtf8("Bakiye Değiştirildi !"), MsgDlgType::Information,
                {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
}

void Tbakiyesiparisler::BakiyeMiktarDegistir(const Satir &s, int yeni) {
    Degistir([&](TServerMethods1Client &vekil, const TSonucBilgisi &k) {
        vekil.BakiyeDegistir(k, s.stokno, s.sirano, s.siparisSirano, yeni, yeni, s.barkod);
    });
}

void Tbakiyesiparisler::F1Click() {
    if (cxGrid2->focusedRow() < 0)
        return;
    const Satir s = OdakSatiri();
    const auto d = Tfiyatdegistir::Ac(this, s.birimFiyat, s.oran1, s.kdv);
    if (d->exec() != QDialog::Accepted)
        return;
    // The price and discount are read from the dialog only when it was accepted.
    BakiyeFiyatGuncelle(s, d->_fiyat->value(), d->_iskonto->value());
    MessageBoxes::ask({MessageBoxRequest::Kind::Plain,
                       MsgDlgType::Information,
                       QStringLiteral("Bilgi"),
                       QString::fromUtf8("Fiyat Değiştirildi !"),
                       {MsgDlgBtn::OK},
                       MsgDlgBtn::OK});
}

void Tbakiyesiparisler::BakiyeFiyatGuncelle(const Satir &s, double fiyat, double iskonto) {
    Degistir([&](TServerMethods1Client &vekil, const TSonucBilgisi &k) {
        // Sends 0 in the stock-number place and the ordered quantity in both quantity places,
        // together with the new price and discount.
        vekil.BakiyeFiyatDegistir(k, 0, s.sirano, s.siparisSirano, s.miktar, s.miktar, s.barkod,
                                  fiyat, iskonto);
    });
}

void Tbakiyesiparisler::Button1Click() {
    close();
}

void Tbakiyesiparisler::Button2Click() {
    ExcelKaydet(*cxGrid2, this);
}
