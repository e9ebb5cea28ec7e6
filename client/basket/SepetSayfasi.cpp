/*
 * The basket tab: a grid bound to sepet, a bar with the tick buttons and the overdue warning, and
 * a bottom panel with totals, the credit line, and send and export buttons. On show the basket
 * loads in the background (ssepetShow); after each change it reloads synchronously (SepetGetir).
 * Both paths end in SepetYerlestir, which formats the table, sets the tab title and recomputes
 * totals and the credit line. Ticks are shown at once and rolled back when the server does not
 * take them. Line dialogs are handled by satirlar, and the overdue warning is fetched on its own
 * thread, keeping only the latest request's answer.
 */
#include "SepetSayfasi.h"

#include "KrediSatiri.h"
#include "SepetSutunlari.h"
#include "SiparisToplamlari.h"
#include "THizliSiparis.h"
#include "TONAYSIP.h"
#include "ToplamKutusu.h"

#include <ArkaPlan.h>
#include <DataGrid.h>
#include <DataTableModel.h>
#include <ExcelKaydet.h>
#include <MesajGoster.h>
#include <SayfaBaglami.h>
#include <SunucuCagir.h>
#include <SutunGenislikAyarla.h>
#include <UiFonts.h>

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

#include <optional>

namespace {

// The page's look travels with it, so that it holds under the application's style sheet:
// the totals on a card with the grand total in the firm's blue, the overdue warning in red,
// "Gönder" as the page's main button.
const char *gorunum = R"(
#lbluyarbakiye { font-size: 16px; font-weight: bold; color: #d00000; }
#toplamlar { background: #ffffff; border: 1px solid #d5dce8; border-radius: 4px; }
#Button4, #Button5, #hizlisiparis { padding: 4px 8px; }
#Button1, #Button2 { font-size: 14px; font-weight: bold; min-height: 44px; }
#Button1 { background: #162c56; border: 1px solid #162c56; color: #ffffff; }
#Button1:hover { background: #1f3d75; }
)";

// The bottom panel grows by the credit line's height only when the customer has a limit.
constexpr int AltPanelBoyu = 131, KrediSatiriBoyu = 22;

// A message box with a single OK button.
void Bilgi(const char *mesaj, MsgDlgType tip) {
    MesajGoster(QString::fromUtf8(mesaj), tip, {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
}

// No is the default; the result is true only for Yes.
bool EvetMi(const char *soru) {
    return MesajGoster(QString::fromUtf8(soru), MsgDlgType::Confirmation,
                       {MsgDlgBtn::Yes, MsgDlgBtn::No}, 0, MsgDlgBtn::No)
           == mrYes;
}

} // namespace

SepetSayfasi::SepetSayfasi(SayfaBaglami &baglam, QWidget *parent)
    : SekmeSayfasi(
        baglam, {QStringLiteral("ssepet"), QStringLiteral("Sepet"), 8, QStringLiteral("gifsepet")},
        parent)
    , satirlar(*this, baglam) {
    cxGrid2 = new DataGrid(this);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    setStyleSheet(QString::fromUtf8(gorunum));
    cxGrid2->setFont(UiFonts::tahoma(13));
    cxGrid2->setColumns(SepetSutunlari());
    cxGrid2->setDataRowHeight(60);
    cxGrid2->setHeaderHeight(40);
    cxGrid2->setFooterVisible(true);
    cxGrid2->setGridStyle(GridStyleSlot::Content, GridStyle::cxStyle1());
    cxGrid2->setGridStyle(GridStyleSlot::Odd, GridStyle::cxStyle1());
    cxGrid2->setGridStyle(GridStyleSlot::Even, GridStyle::cxStyle2());
    cxGrid2->setGridStyle(GridStyleSlot::Header, GridStyle::cxStyle3());
    cxGrid2->setGridStyle(GridStyleSlot::Selection, GridStyle::cxStyle4());
    cxGrid2->setGridStyle(GridStyleSlot::Indicator, GridStyle::cxStyle5());
    // The grid reads sepet through a pointer, so sepet is replaced in place and never reallocated
    // elsewhere.
    cxGrid2->setTable(&sepet);
    // The page watches the grid's resizes to refit its columns.
    cxGrid2->installEventFilter(this);
    MenuKur();

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(cxGrid2, 1);
    duzen->addWidget(SecimCubuguKur());
    duzen->addWidget(AltPanelKur());

    connect(cxGrid2, &DataGrid::rowDoubleClicked, this, &SepetSayfasi::Deitir1Click);
    connect(Button4, &QPushButton::clicked, this, &SepetSayfasi::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &SepetSayfasi::Button5Click);
    connect(Button1, &QPushButton::clicked, this, &SepetSayfasi::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &SepetSayfasi::Button2Click);
    connect(hizlisiparis, &QPushButton::clicked, this, &SepetSayfasi::HizliSiparisAc);
    // Run on the still-empty basket, so totals start at zero and the credit line starts hidden.
    SepetToplamHesapla();
}

void SepetSayfasi::MenuKur() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Deitir1 = PopupMenu1->addAction(QString::fromUtf8("Satır Değiştir"));
    Deitir1->setObjectName(QStringLiteral("Deitir1"));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("Sil1"));
    SatrSil1 = PopupMenu1->addAction(QString::fromUtf8("Satır Sil"));
    SatrSil1->setObjectName(QStringLiteral("SatrSil1"));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
    HepsiniSil1 = PopupMenu1->addAction(QStringLiteral("Hepsini Sil"));
    HepsiniSil1->setObjectName(QStringLiteral("HepsiniSil1"));
    connect(Deitir1, &QAction::triggered, this, &SepetSayfasi::Deitir1Click);
    connect(SatrSil1, &QAction::triggered, this, &SepetSayfasi::SatrSil1Click);
    connect(HepsiniSil1, &QAction::triggered, this, &SepetSayfasi::HepsiniSil1Click);
    cxGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu opens at the clicked point, mapped to screen coordinates.
    connect(cxGrid2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &nokta) { PopupMenu1->popup(cxGrid2->mapToGlobal(nokta)); });
}

QWidget *SepetSayfasi::SecimCubuguKur() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panelsec"));
    panel->setFixedHeight(41);
    auto *duzen = new QHBoxLayout(panel);
    duzen->setContentsMargins(6, 4, 6, 4);
    Button4 = new QPushButton(QString::fromUtf8("Hepsini Seç"), panel);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button5 = new QPushButton(QString::fromUtf8("Seçimleri Kaldır"), panel);
    Button5->setObjectName(QStringLiteral("Button5"));
    hizlisiparis = new QPushButton(QString::fromUtf8("Hızlı Sipariş"), panel);
    hizlisiparis->setObjectName(QStringLiteral("hizlisiparis"));
    for (QPushButton *dugme : {Button4, Button5, hizlisiparis})
        dugme->setFixedWidth(150);
    lbluyarbakiye = new QLabel(panel);
    lbluyarbakiye->setObjectName(QStringLiteral("lbluyarbakiye"));
    lbluyarbakiye->setAlignment(Qt::AlignCenter);
    duzen->addWidget(Button4);
    duzen->addWidget(Button5);
    // The warning label takes all the spare width between the buttons.
    duzen->addWidget(lbluyarbakiye, 1);
    duzen->addWidget(hizlisiparis);
    return panel;
}

QWidget *SepetSayfasi::ToplamlarKur() {
    toplamlar = new ToplamKutusu(QString(), ToplamKutusu::GenelBicim::Normal, this);
    toplamlar->setObjectName(QStringLiteral("toplamlar"));
    toplamlar->setFixedWidth(280);
    EtiketleriAl(*toplamlar);
    return toplamlar;
}

QWidget *SepetSayfasi::AltPanelKur() {
    auto *panel = new QWidget(this);
    Panel4 = panel;
    panel->setObjectName(QStringLiteral("Panel4"));
    panel->setFixedHeight(AltPanelBoyu);
    auto *duzen = new QHBoxLayout(panel);
    duzen->setContentsMargins(6, 2, 6, 6);
    auto *mesaj = new QGroupBox(QStringLiteral("Mesaj"), panel);
    auto *mesajDuzeni = new QVBoxLayout(mesaj);
    mesajDuzeni->setContentsMargins(4, 0, 4, 0);
    mesajDuzeni->setSpacing(0);
    auto *toplamSatiri = new QHBoxLayout;
    toplamSatiri->addStretch(1);
    toplamSatiri->addWidget(ToplamlarKur());
    mesajDuzeni->addLayout(toplamSatiri);
    // The credit line sits under the totals inside the message box.
    lblkredi = new KrediSatiri(mesaj);
    lblkredi->setFixedHeight(KrediSatiriBoyu);
    mesajDuzeni->addWidget(lblkredi);
    auto *dugmeler = new QVBoxLayout;
    Button1 = new QPushButton(QString::fromUtf8("Gönder"), panel);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Excel Kaydet"), panel);
    Button2->setObjectName(QStringLiteral("Button2"));
    for (QPushButton *dugme : {Button1, Button2}) {
        dugme->setMinimumWidth(150);
        dugme->setCursor(Qt::PointingHandCursor);
        dugmeler->addWidget(dugme);
    }
    duzen->addWidget(mesaj, 1);
    duzen->addLayout(dugmeler);
    return panel;
}

bool SepetSayfasi::eventFilter(QObject *watched, QEvent *event) {
    // Every resize of the grid refits its columns.
    if (watched == cxGrid2 && event->type() == QEvent::Resize)
        cxGrid2Resize();
    return SekmeSayfasi::eventFilter(watched, event);
}

void SepetSayfasi::cxGrid2Resize() {
    // Not while a load runs: the grid then shows nothing to size.
    if (cxGrid2->isEnabled())
        SutunGenislikAyarla(*cxGrid2, cxGrid2->screen()->geometry().width());
}

// The new basket in place of the old one while the grid is detached.
void SepetSayfasi::SepetYerlestir(DataTable &&yeni) {
    // For example, a basket of 5 lines titles the tab "5=Sepet".
    sepet = std::move(yeni);
    SayiAlanlariBicimle(sepet);
    BaslikYaz(QString::number(sepet.rowCount()) + QStringLiteral("=Sepet"));
    SepetToplamHesapla();
}

void SepetSayfasi::Yuklendi() {
    cxGrid2Resize(); // best fit follows the new lines
}

bool SepetSayfasi::Yukleniyor() const {
    // A running warning thread counts as loading too.
    return SekmeSayfasi::Yukleniyor() || uyariIsleri > 0;
}

bool SepetSayfasi::SepetGetir() {
    std::optional<DataTable> yeni;
    KrediRiski risk;
    const int carino = baglam.sbilgi.CARINO;
    // The basket and the credit risk come over one copied connection. If the call fails, yeni
    // stays empty.
    KopyaIleCagir(baglam.bagc, 1, [&](TServerMethods1Client &vekil) {
        yeni = vekil.SepetVer2(carino);
        // Every change of the basket that reloads it may have moved the headroom too.
        risk = KrediRiski::Getir(vekil, carino);
    });
    // On failure, the page keeps the old basket and credit figures.
    if (!yeni)
        return false;
    YuklemeleriBirak();
    kredi = risk;
    // The grid is detached around the swap, so it never reads sepet halfway through.
    cxGrid2->detach();
    SepetYerlestir(std::move(*yeni));
    cxGrid2->attach();
    Yuklendi();
    // Each change of the basket ends in this reload; the other badges may have moved with it
    // (a sent order opens balances).
    baglam.BalonlariYenile();
    return true;
}

void SepetSayfasi::Goster() {
    ssepetShow();
}

void SepetSayfasi::CariDegisti() {
    // The basket and the overdue warning on screen were the previous customer's.
    ssepetShow();
}

void SepetSayfasi::ssepetShow() {
    lbluyarbakiye->clear();
    CariBakiyeUyariBak();
    // Shared so that the background lambda can fill the results and the finishing lambda can read
    // them.
    auto yeni = std::make_shared<DataTable>();
    auto risk = std::make_shared<KrediRiski>();
    ArkaPlanYukle(
        *cxGrid2,
        [yeni, risk](TServerMethods1Client &vekil, const TSonucBilgisi &bilgi) {
            *yeni = vekil.SepetVer2(bilgi.CARINO);
            *risk = KrediRiski::Getir(vekil, bilgi.CARINO);
        },
        [this, yeni, risk] {
            kredi = *risk;
            SepetYerlestir(std::move(*yeni));
        });
}

// A plain worker of its own: the warning is not worth holding the basket up for. It asks on
// its own clone of the connection for the customer of the moment; its answer is written only
// if nothing has changed meanwhile (UyariYaz). A connection that cannot be made leaves the
// label empty, as the page show left it.
void SepetSayfasi::CariBakiyeUyariBak() {
    // The request number rises with each request; UyariYaz compares number, customer and server
    // address to decide whether an answer still applies.
    const UyariIstegi istek{++sonUyari, baglam.sbilgi.CARINO, baglam.bagc.address()};
    // The thread works on its own cloned connection rather than the page's bagc.
    auto kopya = std::shared_ptr<Connection>(baglam.bagc.CloneConnection());
    // QPointer lets the answer be dropped if the page has been destroyed in the meantime.
    QThread *is = QThread::create([kopya, istek, sayfa = QPointer<SepetSayfasi>(this)] {
        QString uyari;
        try {
            // A call that does not get through returns here and leaves the label as ssepetShow
            // cleared it.
            if (!SunucuCagir(*kopya, 0, [&](TServerMethods1Client &vekil) {
                    uyari = vekil.CariVadeGunGecmismiBul(istek.carino);
                }))
                return;
        } catch (const std::exception &) {
            // An exception writes an empty warning, which clears the label.
            uyari.clear();
        }
        // The label is written on the UI thread, and only while the page exists.
        ArayuzdeCalistir([sayfa, istek, uyari] {
            if (sayfa)
                sayfa->UyariYaz(istek, uyari);
        });
    });
    // The counter rises before start and falls on finished, so Yukleniyor stays true while the
    // thread runs.
    ++uyariIsleri;
    connect(is, &QThread::finished, this, [this] { --uyariIsleri; });
    // The thread object deletes itself once finished.
    connect(is, &QThread::finished, is, &QObject::deleteLater);
    is->start();
}

// Only the answer to the latest request, for the customer and server the page still works
// with: an answer that comes late must not put one customer's warning over another's basket.
void SepetSayfasi::UyariYaz(const UyariIstegi &istek, const QString &uyari) {
    // If the customer changes from 5 to 7 while request 3 is pending, the reload sends request 4,
    // and the late answer to 3 is dropped.
    if (istek.sira != sonUyari || istek.carino != baglam.sbilgi.CARINO
        || istek.adres != baglam.bagc.address())
        return;
    lbluyarbakiye->setText(uyari);
}

void SepetSayfasi::SepetToplamHesapla() {
    // Only ticked lines are counted.
    const SiparisToplamlari t =
        SiparisToplamlari::Hesapla(sepet, SiparisToplamlari::Satirlar::Isaretli);
    toplamlar->Yaz(t);
    // The grand total is kept for the credit line, the confirmation and LimitAsildiMi.
    genelToplam = t.genelToplam;
    KrediYaz();
}

void SepetSayfasi::KrediYaz() {
    lblkredi->Yaz(kredi, genelToplam);
    // The panel is 131 high without a limit and 153 with one.
    Panel4->setFixedHeight(AltPanelBoyu + (kredi.LimitVar() ? KrediSatiriBoyu : 0));
}

bool SepetSayfasi::SecimGuncelle(int sirano, int secim) {
    try {
        // Returns whether the call got through; an exception counts as not.
        return KopyaIleCagir(baglam.bagc, 1, [&](TServerMethods1Client &vekil) {
            vekil.SepetSecimGuncelle(sirano, secim);
        });
    } catch (const std::exception &) {
        // The next reload shows what the server has.
        return false;
    }
}

void SepetSayfasi::SecimYaz(int satir, const QVariant &secim) {
    sepet.setValue(satir, sepet.columnIndex(u"SEC"), secim);
    DataTableModel *model = cxGrid2->tableModel();
    // The model is told the whole row changed, so the grid repaints the tick.
    Q_EMIT model->dataChanged(model->index(satir, 0),
                              model->index(satir, model->columnCount() - 1));
}

void SepetSayfasi::Isaretle(int satir, int secim) {
    sepet.setCurrentRow(satir);
    // The old value is kept for the rollback.
    const QVariant onceki = sepet.value(satir, u"SEC");
    SecimYaz(satir, secim);
    // A tick the server did not get is not shown as given.
    if (!SecimGuncelle(int(sepet.integer(satir, sepet.columnIndex(u"SIRANO"))), secim))
        SecimYaz(satir, onceki);
}

void SepetSayfasi::HepsiniIsaretle(int secim) {
    // Both columns are needed; without them only the totals are recomputed.
    if (sepet.columnIndex(u"SIRANO") >= 0 && sepet.columnIndex(u"SEC") >= 0) {
        for (int r = 0; r < sepet.rowCount(); ++r)
            Isaretle(r, secim);
    }
    SepetToplamHesapla();
    AramayaDon();
}

void SepetSayfasi::AramayaDon() {
    // araedit may be null or disabled, and then focus stays where it is.
    if (baglam.araedit && baglam.araedit->isEnabled()) {
        baglam.araedit->selectAll();
        baglam.araedit->setFocus();
    }
}

void SepetSayfasi::Button4Click() {
    HepsiniIsaretle(1);
}

void SepetSayfasi::Button5Click() {
    HepsiniIsaretle(0);
}

void SepetSayfasi::Deitir1Click() {
    const int satir = cxGrid2->focusedRow();
    if (satir < 0)
        return;
    const int sirano = cxGrid2->focusedValue(u"SIRANO").toInt();
    const int sutun = cxGrid2->focusedColumn();
    // A click on the "Seç" column toggles the tick; any other column, or none focused, opens the
    // line dialog.
    if (sutun < 0 || cxGrid2->gridColumn(sutun).caption != QString::fromUtf8("Seç")) {
        satirlar.SepetSatiriDuzenle(sirano);
        return;
    }
    const int sec = sepet.columnIndex(u"SEC");
    if (sec < 0 || sepet.columnIndex(u"SIRANO") < 0)
        return;
    // Toggles the tick: 0 becomes 1, and any other value becomes 0.
    Isaretle(satir, sepet.real(satir, sec) == 0 ? 1 : 0);
    SepetToplamHesapla();
}

void SepetSayfasi::UrunAc(EklemeYolu yol, DataTable &kaynak, int stokno) {
    satirlar.UrunAc(yol, kaynak, stokno);
}

void SepetSayfasi::Button1Click() {
    // With nothing ticked, only a warning is shown and no dialog opens.
    if (!SeciliSatirVarMi(sepet)) {
        Bilgi("Gönderilecek Parça Yok ", MsgDlgType::Warning);
        return;
    }
    // The confirmation gets the overdue warning and the grand total text as shown on the page.
    const auto onay = TONAYSIP::Ac(window(), baglam.bagc, lbluyarbakiye->text(), baglam.sbilgi,
                                   geneltoplaml->text());
    OnayaYaz(*onay);
    if (onay->exec() != TONAYSIP::Evet)
        return;
    if (!SiparisGonder(onay->KN, onay->kt, onay->Aciklama(), onay->td)) {
        // On failure, the server is asked for the current headroom to tell a limit refusal from
        // any other error.
        Bilgi(LimitAsildiMi() ? "Siparişiniz kredi limitinizi aşıyor. Lütfen firmamızla görüşün."
                              : "Sipariş Göndermede Hata",
              MsgDlgType::Error);
        return;
    }
    Bilgi("Siparişiniz Gönderildi !", MsgDlgType::Information);
    // The reload shows the basket as the server left it after the order.
    SepetGetir();
}

void SepetSayfasi::OnayaYaz(TONAYSIP &onay) const {
    onay.Label3->setText(lbluyarbakiye->text());
    onay.lblkredi->Yaz(kredi, genelToplam);
}

// A server that refuses orders beyond the limit answers false like any other failure; the
// headroom of this moment tells the two apart.
bool SepetSayfasi::LimitAsildiMi() {
    KrediRiski simdi;
    const int carino = baglam.sbilgi.CARINO;
    // Getir swallows its own errors; if the call does not get through at all, simdi stays all-zero
    // and the generic error is shown.
    KopyaIleCagir(baglam.bagc, 0,
                  [&](TServerMethods1Client &vekil) { simdi = KrediRiski::Getir(vekil, carino); });
    // Uses the ticked lines' grand total from the last recomputation.
    return simdi.Asim(genelToplam) > 0;
}

bool SepetSayfasi::SiparisGonder(int KN, int kt, const QString &aciklama, int td) {
    const TSonucBilgisi &bilgi = baglam.sbilgi;
    bool kaydedildi = false;
    // kaydedildi stays false when the call does not get through.
    SunucuCagir(baglam.bagc, 1, [&](TServerMethods1Client &vekil) {
        kaydedildi = vekil.SiparisKaydet(bilgi, bilgi.CARINO, td, kt, aciklama, bilgi.Sirano, KN);
    });
    return kaydedildi;
}

void SepetSayfasi::SatrSil1Click() {
    const int satir = cxGrid2->focusedRow();
    if (satir < 0)
        return;
    const int sirano = cxGrid2->focusedValue(u"SIRANO").toInt();
    sepet.setCurrentRow(satir);
    if (!EvetMi("Satırı silmek istiyor musunuz "))
        return;
    // The server gets "BARKOD-STOKADI" as the deleted line's description.
    const QString aciklama = cxGrid2->focusedValue(u"BARKOD").toString() + u'-'
                             + cxGrid2->focusedValue(u"STOKADI").toString();
    const bool gitti = SunucuCagir(baglam.bagc, 1, [&](TServerMethods1Client &vekil) {
        vekil.SepetSatirSil(baglam.sbilgi, sirano, aciklama);
    });
    // If the call failed, there is no reload and no message.
    if (!gitti)
        return;
    SepetGetir();
    Bilgi("Satır silindi !", MsgDlgType::Information);
}

void SepetSayfasi::HepsiniSil1Click() {
    // With an empty basket, nothing is asked.
    if (sepet.rowCount() == 0)
        return;
    if (!EvetMi("Tüm Sepeti Silmek İstiyor musunuz "))
        return;
    const bool gitti = SunucuCagir(baglam.bagc, 1, [&](TServerMethods1Client &vekil) {
        vekil.SepetHepsiniSil(baglam.sbilgi);
    });
    if (!gitti)
        return;
    Bilgi("Sepet Silindi !", MsgDlgType::Information);
    SepetGetir();
}

void SepetSayfasi::HizliSiparisAc() {
    // A modal window on the stack, given this page and its context.
    THizliSiparis pencere(*this, baglam, window());
    pencere.exec();
}

void SepetSayfasi::Button2Click() {
    // Exports the grid as shown.
    ExcelKaydet(*cxGrid2, this);
}
