/*
 * Runs the add-to-basket dialog for one product, with the product's texts, picture, an equivalents
 * grid and quantity and price fields. Ac stores only the stock number; showing the dialog then
 * runs FormShow, which decides the discount row, computes the amounts and starts the picture
 * download. Amounts are recomputed when the quantity changes and on each key release in a money
 * field, and F4 first takes VAT out of the unit price. "Sipariş ekle" or Enter in the quantity
 * checks the quantity and closes with Onaylandi; "Vazgeç" and the close button give Vazgecildi. A
 * double-clicked equivalent is reported through muadilSecildi.
 */
#include "Tstokayarinti.h"

#include "KucukIzgara.h"

#include <CurrencyEdit.h>
#include <DataGrid.h>
#include <ImageBox.h>
#include <IntegerEdit.h>
#include <IstemciAyarlari.h>
#include <MesajGoster.h>
#include <TAsyncResim.h>
#include <UiFonts.h>
#include <WeightedColumn.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The dialog's look travels with it, so that it holds under the application's style sheet
// too: the product's texts small, the amounts large, the locked fields greyed, the confirming
// button in the firm's blue.
const char *gorunum = R"(
#Panel1 { background: #ffffff; border-bottom: 1px solid #d5dce8; }
#Panel1 QLabel { font-size: 11px; color: #434c58; }
#Panel1 QLabel[deger="true"] { font-size: 12px; font-weight: bold; color: #1d2533; }
#resimalani { background: #f6f8fb; }
#muadilpaneli QLabel { font-size: 12px; font-weight: bold; color: #434c58; }
#Panel2 { background: #eef1f6; border-top: 1px solid #d5dce8; }
#GridPanel1 QLabel { font-size: 20px; color: #434c58; }
#GridPanel2 QLabel { font-size: 16px; color: #434c58; }
#GridPanel1 QLineEdit, #GridPanel2 QLineEdit, #adet { font-size: 20px; }
#adet, #geneltutar { font-weight: bold; }
QLineEdit[readOnly="true"] { background: #f4f6f9; border: 1px solid #d5dce8; color: #1d2533; }
#geneltutar { color: #162c56; }
#ParcaliTus1, #ParcaliTus2 { font-size: 16px; font-weight: bold; min-height: 56px; }
#ParcaliTus1 { background: #162c56; border: 1px solid #162c56; color: #ffffff; }
#ParcaliTus1:hover { background: #1f3d75; }
)";

QLabel *Etiket(const QString &yazi, QWidget *parent) {
    return new QLabel(yazi, parent);
}

// The neutral picture that shows while the product's own picture is on its way, or when
// there is none: a light frame with a stylised photo.
QImage BosResim() {
    QImage resim(240, 180, QImage::Format_ARGB32_Premultiplied);
    resim.fill(QColor(246, 248, 251));
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 206, 214), 4));
    p.setBrush(Qt::NoBrush);
    // The frame runs from x 70 to 170 of the 240-pixel width, leaving 70 on each side, and from y
    // 50 to 126 of 180.
    p.drawRoundedRect(QRectF(70, 50, 100, 76), 8, 8);
    p.setBrush(QColor(200, 206, 214));
    p.drawEllipse(QPointF(100, 74), 9, 9);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(76, 120), QPointF(108, 88), QPointF(128, 106),
                             QPointF(142, 94), QPointF(164, 120)}));
    return resim;
}

} // namespace

Tstokayarinti::Tstokayarinti(QWidget *owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("stokayarinti"));
    setWindowTitle(QString::fromUtf8("Sepete Ekle"));
    setStyleSheet(QString::fromUtf8(gorunum));
    resize(662, 631);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(UstPanelKur());
    auto *orta = new QHBoxLayout;
    orta->setSpacing(0);
    orta->addWidget(ResimAlaniKur(), 1);
    orta->addWidget(MuadilPaneliKur());
    duzen->addLayout(orta, 1);
    duzen->addWidget(AltPanelKur());

    // Every edit of the quantity recomputes the amounts; the money fields are recomputed through
    // the event filter instead.
    connect(adet, &QLineEdit::textChanged, this, &Tstokayarinti::Hesapla);
    connect(ParcaliTus1, &QPushButton::clicked, this, &Tstokayarinti::ParcaliTus1Click);
    connect(ParcaliTus2, &QPushButton::clicked, this, &Tstokayarinti::reject);
    // The filter watches the quantity and all eight money fields, and eventFilter tells them apart
    // by `watched`.
    adet->installEventFilter(this);
    for (CurrencyEdit *alan : TusAlanlari())
        alan->installEventFilter(this);
    adet->setFocus();
}

// Only the stock number is set here. FormShow uses it for the picture address when the dialog is
// shown.
std::unique_ptr<Tstokayarinti> Tstokayarinti::Ac(QWidget *owner, int _stokno) {
    auto dialog = std::make_unique<Tstokayarinti>(owner);
    dialog->stokno = _stokno;
    return dialog;
}

QWidget *Tstokayarinti::UstPanelKur() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFixedHeight(97);
    panel->setAttribute(Qt::WA_StyledBackground);
    auto *izgara = new QGridLayout(panel);
    izgara->setContentsMargins(16, 6, 16, 6);
    izgara->setHorizontalSpacing(10);
    izgara->setVerticalSpacing(1);
    // Each caption is paired with the member that receives its value label, and `adlar` gives the
    // object names in the same order.
    const std::pair<const char *, QLabel **> satirlar[] = {{"Barkod:", &barkod},
                                                           {"Açıklama:", &adi},
                                                           {"Finish Kod:", &finishkod},
                                                           {"Marka:", &marka},
                                                           {"Model:", &model}};
    const char *adlar[] = {"barkod", "adi", "finishkod", "marka", "model"};
    int satir = 0;
    for (const auto &[yazi, alan] : satirlar) {
        QLabel *etiket = Etiket(QString::fromUtf8(yazi), panel);
        etiket->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *alan = Etiket(QString(), panel);
        (*alan)->setProperty("deger", true);
        (*alan)->setObjectName(QLatin1String(adlar[satir]));
        (*alan)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        izgara->addWidget(etiket, satir, 0);
        izgara->addWidget(*alan, satir, 1);
        ++satir;
    }
    izgara->setColumnStretch(1, 1);
    return panel;
}

QWidget *Tstokayarinti::ResimAlaniKur() {
    auto *alan = new QWidget(this);
    alan->setObjectName(QStringLiteral("resimalani"));
    alan->setAttribute(Qt::WA_StyledBackground);
    auto *ust = new QStackedLayout(alan);
    // StackAll keeps both layers visible, so the drawn placeholder shows wherever the raised
    // picture widget has nothing to paint.
    ust->setStackingMode(QStackedLayout::StackAll);
    ust->setContentsMargins(12, 12, 12, 12);
    Image1 = new ImageBox(alan);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPicture(BosResim());
    AsyncResim1 = new TAsyncResim(alan);
    AsyncResim1->setObjectName(QStringLiteral("AsyncResim1"));
    // The downloaded picture lies over the server's and covers it once it arrives.
    ust->addWidget(Image1);
    ust->addWidget(AsyncResim1);
    AsyncResim1->raise();
    return alan;
}

QWidget *Tstokayarinti::MuadilPaneliKur() {
    muadilpaneli = new QWidget(this);
    muadilpaneli->setObjectName(QStringLiteral("muadilpaneli"));
    muadilpaneli->setFixedWidth(300);
    auto *duzen = new QVBoxLayout(muadilpaneli);
    duzen->setContentsMargins(0, 8, 8, 8);
    auto *baslik = new QLabel(QString::fromUtf8("Muadilleri"), muadilpaneli);
    baslik->setToolTip(QString::fromUtf8("Çift tıklanan muadil bu pencerede açılır"));
    const auto ad = [](const char *alan) -> QString {
        return QStringLiteral("muadil") + QLatin1String(alan);
    };
    muadiller = KucukIzgara::Kur(QStringLiteral("muadiller"),
                                 {weightedColumn(ad("BARKOD"), "BARKOD", "Barkod", 3),
                                  weightedColumn(ad("MARKA"), "MARKA", "Marka", 2),
                                  weightedColumn(ad("NETFIYAT"), "NETFIYAT", "Net Fiyatı", 2),
                                  KucukIzgara::DurumSutunu(ad("DURUM"))},
                                 muadilpaneli);
    muadiller->setFont(UiFonts::tahoma(11));
    muadiller->setDataRowHeight(26);
    muadiller->setHeaderHeight(26);
    muadiller->setIndicatorWidth(0);
    muadiller->setFooterVisible(false);
    muadiller->setTable(&muadilTablosu);
    // Negative rows are not passed on; any row at or above 0 is emitted as it comes from the grid.
    connect(muadiller, &DataGrid::rowDoubleClicked, this, [this](int satir) {
        if (satir >= 0)
            Q_EMIT muadilSecildi(satir);
    });
    duzen->addWidget(baslik);
    duzen->addWidget(muadiller, 1);
    muadilpaneli->hide();
    return muadilpaneli;
}

void Tstokayarinti::MuadilleriGoster(DataTable tablo) {
    // The grid is detached while its table is replaced by the moved-in one, then reattached to
    // show it.
    muadiller->detach();
    muadilTablosu = std::move(tablo);
    muadiller->attach();
    const bool goster = muadilTablosu.rowCount() > 0;
    // The product keeps its room: the dialog grows by the grid's width.
    if (goster && muadilpaneli->isHidden())
        resize(width() + muadilpaneli->width(), height());
    muadilpaneli->setVisible(goster);
}

QWidget *Tstokayarinti::AltPanelKur() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setFixedHeight(207);
    panel->setAttribute(Qt::WA_StyledBackground);
    auto *duzen = new QHBoxLayout(panel);
    duzen->setContentsMargins(12, 10, 12, 10);
    duzen->setSpacing(12);
    duzen->addWidget(OranPaneliKur());
    duzen->addWidget(TutarPaneliKur(), 1);
    duzen->addWidget(DugmeleriKur());
    return panel;
}

// Money fields start read-only; FiyatlariAc unlocks the price and the four rates.
CurrencyEdit *Tstokayarinti::ParaAlani(const QString &ad) {
    auto *alan = new CurrencyEdit(this);
    alan->setObjectName(ad);
    alan->setReadOnly(true);
    alan->setMinimumWidth(150);
    return alan;
}

QWidget *Tstokayarinti::OranPaneliKur() {
    GridPanel2 = new QWidget(this);
    GridPanel2->setObjectName(QStringLiteral("GridPanel2"));
    auto *izgara = new QGridLayout(GridPanel2);
    izgara->setContentsMargins(0, 0, 0, 0);
    CurrencyEdit **alanlar[] = {&edindirim1, &edindirim2, &edindirim3, &edindirim4};
    const char *basliklar[] = {"İsk", "İsk2", "İsk3", "İsk4"};
    // The four rate fields are named edindirim1 to edindirim4 and stacked one per grid row.
    for (int i = 0; i < 4; ++i) {
        *alanlar[i] = ParaAlani(QStringLiteral("edindirim") + QString::number(i + 1));
        (*alanlar[i])->setMinimumWidth(90);
        (*alanlar[i])->setMaximumWidth(110);
        izgara->addWidget(Etiket(QString::fromUtf8(basliklar[i]), GridPanel2), i, 0);
        izgara->addWidget(*alanlar[i], i, 1);
    }
    // The rates stay hidden until FiyatlariAc is called with true.
    GridPanel2->hide();
    return GridPanel2;
}

QWidget *Tstokayarinti::TutarPaneliKur() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("GridPanel1"));
    auto *izgara = new QGridLayout(panel);
    izgara->setContentsMargins(0, 0, 0, 0);
    izgara->setVerticalSpacing(4);
    Label1 = Etiket(QStringLiteral("Adet:"), panel);
    Label2 = Etiket(QStringLiteral("Fiyat:"), panel);
    indirimoran = Etiket(QString::fromUtf8("İndirim:"), panel);
    Label3 = Etiket(QStringLiteral("KDV Dahil:"), panel);
    sLabel6 = Etiket(QStringLiteral("Tutar:"), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    indirimoran->setObjectName(QStringLiteral("indirimoran"));
    Label3->setObjectName(QStringLiteral("Label3"));
    sLabel6->setObjectName(QStringLiteral("sLabel6"));

    adet = new IntegerEdit(panel);
    adet->setObjectName(QStringLiteral("adet"));
    // The range 1 to 10000 is the one the warning in ParcaliTus1Click states.
    adet->setRange(1, 10000);
    adet->setValue(1);
    birimfiyat = ParaAlani(QStringLiteral("birimfiyat"));
    indtutar = ParaAlani(QStringLiteral("indtutar"));
    kdvdahiltutar = ParaAlani(QStringLiteral("kdvdahiltutar"));
    geneltutar = ParaAlani(QStringLiteral("geneltutar"));

    const std::pair<QLabel *, QWidget *> satirlar[] = {{Label1, adet},
                                                       {Label2, birimfiyat},
                                                       {indirimoran, indtutar},
                                                       {Label3, kdvdahiltutar},
                                                       {sLabel6, geneltutar}};
    int satir = 0;
    for (const auto &[etiket, alan] : satirlar) {
        izgara->addWidget(etiket, satir, 0);
        izgara->addWidget(alan, satir, 1);
        ++satir;
    }
    izgara->setColumnStretch(1, 1);
    return panel;
}

QWidget *Tstokayarinti::DugmeleriKur() {
    auto *panel = new QWidget(this);
    auto *duzen = new QVBoxLayout(panel);
    duzen->setContentsMargins(0, 0, 0, 0);
    ParcaliTus1 = new QPushButton(QString::fromUtf8("Sipariş ekle"), panel);
    ParcaliTus1->setObjectName(QStringLiteral("ParcaliTus1"));
    ParcaliTus2 = new QPushButton(QString::fromUtf8("Vazgeç"), panel);
    ParcaliTus2->setObjectName(QStringLiteral("ParcaliTus2"));
    for (QPushButton *dugme : {ParcaliTus1, ParcaliTus2}) {
        dugme->setMinimumWidth(150);
        dugme->setCursor(Qt::PointingHandCursor);
        // The buttons take no focus, so a quantity being typed stays as typed when one is
        // pressed; Enter belongs to the quantity field alone.
        dugme->setFocusPolicy(Qt::NoFocus);
        dugme->setAutoDefault(false);
    }
    duzen->addWidget(ParcaliTus1);
    duzen->addStretch(1);
    duzen->addWidget(ParcaliTus2);
    return panel;
}

QList<CurrencyEdit *> Tstokayarinti::TusAlanlari() const {
    return {birimfiyat, indtutar,   kdvdahiltutar, geneltutar,
            edindirim1, edindirim2, edindirim3,    edindirim4};
}

// Only the unit price and the four rates are unlocked; the computed amounts stay read-only.
void Tstokayarinti::FiyatlariAc(bool oranlarGorunsun) {
    for (CurrencyEdit *alan : {birimfiyat, edindirim1, edindirim2, edindirim3, edindirim4}) {
        alan->setReadOnly(false);
        // The look follows the field's lock.
        alan->style()->unpolish(alan);
        alan->style()->polish(alan);
    }
    // The rates become editable even when their panel stays hidden.
    GridPanel2->setVisible(oranlarGorunsun);
}

SatirHesabi::Oranlar Tstokayarinti::Oranlar() const {
    return {edindirim1->value(), edindirim2->value(), edindirim3->value(), edindirim4->value()};
}

// Hesapla and ParcaliTus1Click both treat an empty result as "no valid quantity".
std::optional<int> Tstokayarinti::Miktar() const {
    return adet->value();
}

bool Tstokayarinti::IndirimVarMi() const {
    return SatirHesabi::IndirimVarMi(Oranlar());
}

// Without a quantity, the three computed fields are emptied rather than left showing stale
// figures.
void Tstokayarinti::Hesapla() {
    const std::optional<int> q = Miktar();
    if (!q) {
        for (CurrencyEdit *alan : {indtutar, kdvdahiltutar, geneltutar})
            alan->clear();
        return;
    }
    // The unit price is taken as the field now holds it, so after an F4 the VAT-free price is
    // used.
    const SatirHesabi sonuc = SatirHesabi::Hesapla(*q, birimfiyat->value(), Oranlar(), kdvoran);
    indtutar->setValue(sonuc.indirim);
    kdvdahiltutar->setValue(sonuc.kdvDahil);
    geneltutar->setValue(sonuc.tutar);
}

void Tstokayarinti::KdvCikar() {
    // Each F4 applies this again to the price already in the field.
    birimfiyat->setValue(SatirHesabi::KdvCikar(birimfiyat->value(), kdvoran));
}

// A new product reruns the whole show-time setup: discount row, amounts and picture.
void Tstokayarinti::UrunDegisti() {
    FormShow();
}

void Tstokayarinti::FormShow() {
    // Decided once: a discount that appears while typing does not bring the row back.
    const bool indirimVar = IndirimVarMi();
    indirimoran->setVisible(indirimVar);
    indtutar->setVisible(indirimVar);
    Hesapla();
    // The picture address is ResimAdresi() followed by the stock number.
    AsyncResim1->setUrl(ResimAdresi() + QString::number(stokno));
}

void Tstokayarinti::ParcaliTus1Click() {
    if (!Miktar()) {
        MesajGoster(QString::fromUtf8("Lütfen 1 ile 10000 arasında bir adet giriniz !"),
                    MsgDlgType::Warning, {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
        // What was refused stays in the field, selected to be typed over.
        adet->setFocus();
        adet->selectAll();
        return;
    }
    // The quantity is not checked again here; its valid range comes from the field.
    done(Onaylandi);
}

void Tstokayarinti::reject() {
    done(Vazgecildi);
}

// Only shows the program asks for run FormShow; a show sent by the window system, such as
// restoring the window, leaves the fields as they are.
void Tstokayarinti::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void Tstokayarinti::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    // Each time the dialog becomes active, the quantity is selected, so typing replaces it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        adet->selectAll();
}

void Tstokayarinti::keyPressEvent(QKeyEvent *event) {
    // Escape does not close the dialog; only the two buttons and the close button do.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

bool Tstokayarinti::eventFilter(QObject *watched, QEvent *event) {
    const bool enter = [event] {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int tus = static_cast<QKeyEvent *>(event)->key();
        return tus == Qt::Key_Return || tus == Qt::Key_Enter;
    }();
    // Enter in the quantity acts as "Sipariş ekle" and is consumed.
    if (enter && watched == adet) {
        ParcaliTus1Click();
        return true;
    }
    // Enter in the unit price is consumed and does nothing. In the other money fields it passes
    // on.
    if (enter && watched == birimfiyat)
        return true;
    // Any key release in a money field recomputes. For example, F4 released in the price strips
    // VAT, recomputes and is consumed, while other releases are recomputed and then passed on.
    if (event->type() == QEvent::KeyRelease && watched != adet) {
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_F4)
            KdvCikar();
        Hesapla();
        return static_cast<QKeyEvent *>(event)->key() == Qt::Key_F4;
    }
    return QDialog::eventFilter(watched, event);
}
