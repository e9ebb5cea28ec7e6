/*
 * A small tool dialog shows one balance's item and quantities as read-only labels, plus a spin box
 * for the new balance. The opener fills the labels, runs it with `exec`, and reads `adet` when the
 * result is Accepted. `UrunKur`, `MiktarlarKur` and `DugmelerKur` build the item box, the
 * quantities box and the button row, in that order. The constructor then puts the dialog's event
 * filter on both the spin box and its inner line edit, so Enter goes through `adetKeyDown`.
 * `showEvent` focuses the spin box and selects its text, so the first digit typed replaces the old
 * value.
 */
#include "Tbakiyedegistir.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The dialog's look travels with it: the values in the firm's blue, the new balance large,
// "Değiştir" as the main button.
const char *gorunum = R"(
QLabel[deger="true"] { font-weight: bold; color: #162c56; }
#adet { font-size: 18px; font-weight: bold; min-height: 32px; }
#Button1, #Button2 { min-height: 30px; min-width: 90px; }
)";

// Adds one labelled row and returns its value label. The dynamic property `deger` makes the style
// sheet's `QLabel[deger="true"]` rule give it the bold blue look, and the object name lets
// `findChild` and `#` selectors reach it.
QLabel *Deger(QFormLayout *form, const char *baslik, const char *ad, QWidget *sahip) {
    auto *deger = new QLabel(sahip);
    deger->setObjectName(QLatin1String(ad));
    deger->setProperty("deger", true);
    form->addRow(QString::fromUtf8(baslik), deger);
    return deger;
}

} // namespace

Tbakiyedegistir::Tbakiyedegistir(QWidget *owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("bakiyedegistir"));
    setWindowTitle(QString::fromUtf8("Bakiye Değiştir"));
    setWindowFlag(Qt::Tool);
    setStyleSheet(QString::fromUtf8(gorunum));
    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(UrunKur());
    duzen->addWidget(MiktarlarKur());
    duzen->addLayout(DugmelerKur());
    adet->installEventFilter(this);
    // Key presses typed into a `QSpinBox` go first to its inner `QLineEdit`. Without the filter
    // there as well, Enter would never reach `adetKeyDown`.
    adet->findChild<QLineEdit *>()->installEventFilter(this);
    // The width is fixed at 460 and the height comes from the layout, so the dialog opens only as
    // tall as its rows need.
    resize(460, sizeHint().height());
}

std::unique_ptr<Tbakiyedegistir> Tbakiyedegistir::Ac(QWidget *AOwner) {
    return std::make_unique<Tbakiyedegistir>(AOwner);
}

QWidget *Tbakiyedegistir::UrunKur() {
    auto *kutu = new QGroupBox(this);
    auto *form = new QFormLayout(kutu);
    barkod = Deger(form, "Barkod:", "barkod", kutu);
    adi = Deger(form, "Açıklama:", "adi", kutu);
    finishkod = Deger(form, "Finish Kod:", "finishkod", kutu);
    marka = Deger(form, "Marka:", "marka", kutu);
    model = Deger(form, "Model:", "model", kutu);
    adi->setWordWrap(true);
    return kutu;
}

QWidget *Tbakiyedegistir::MiktarlarKur() {
    auto *kutu = new QGroupBox(this);
    auto *form = new QFormLayout(kutu);
    alinansiparis = Deger(form, "Alınan sipariş:", "alinansiparis", kutu);
    teslimedilen = Deger(form, "Teslim Edilen:", "teslimedilen", kutu);
    elimizde = Deger(form, "Elimizde:", "elimizde", kutu);
    eskibakiye = Deger(form, "Eski bakiye:", "eskibakiye", kutu);
    adet = new QSpinBox(kutu);
    adet->setObjectName(QStringLiteral("adet"));
    // `QSpinBox` holds the value inside 1 to 1000, so a typed 0 or 5000 cannot become the new
    // balance.
    adet->setRange(1, 1000);
    adet->setValue(1);
    form->addRow(QString::fromUtf8("Yeni bakiye:"), adet);
    return kutu;
}

QLayout *Tbakiyedegistir::DugmelerKur() {
    auto *dugmeler = new QHBoxLayout;
    Button1 = new QPushButton(QString::fromUtf8("Değiştir"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setProperty("birincil", true);
    Button2 = new QPushButton(QString::fromUtf8("Vazgeç"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    dugmeler->addStretch(1);
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button2);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    return dugmeler;
}

void Tbakiyedegistir::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // This runs after the base handler so the widget is visible when it takes focus. With the text
    // selected, typing "25" over "1" gives 25 rather than 125.
    adet->setFocus();
    adet->selectAll();
}

bool Tbakiyedegistir::eventFilter(QObject *watched, QEvent *event) {
    // Returning true consumes the key, so Enter reaches neither the spin box nor the dialog's
    // default-button handling. Every other key, and other event types, pass on unchanged.
    if (event->type() == QEvent::KeyPress && adetKeyDown(static_cast<QKeyEvent *>(event)->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Enter is swallowed; it confirms the dialog with the typed quantity when that is above 0.
bool Tbakiyedegistir::adetKeyDown(int tus) {
    if (tus != Qt::Key_Return && tus != Qt::Key_Enter)
        return false;
    // `interpretText` makes `value()` match the text currently in the box before `accept` lets the
    // opener read it.
    adet->interpretText();
    if (adet->value() > 0)
        accept();
    return true;
}
