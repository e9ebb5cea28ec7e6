/*
 * The price dialog holds two currency edits, for the price and the discount percent, and two
 * labels for the net and VAT-inclusive prices. `Ac` sets the starting price, discount and VAT
 * rate. Every key release in either edit recomputes both labels through `FiyatHesapla`. The opener
 * reads `_fiyat` and `_iskonto` once `exec` returns Accepted.
 */
#include "Tfiyatdegistir.h"

#include <CurrencyEdit.h>
#include <FormatFloat.h>

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char *gorunum = R"(
#_fiyat, #_iskonto { font-size: 16px; min-height: 30px; }
#LBLNET, #LABELKDV { font-size: 16px; font-weight: bold; color: #162c56; }
#Button1, #Button2 { min-height: 30px; min-width: 90px; }
)";

QString Yaz(double deger) {
    // Uses grouping and two decimals with the current locale's separators, for example 1234.5 as
    // "1.234,50" under Turkish.
    return formatFloat(QStringLiteral("#,###,##00.00"), deger, QLocale());
}

} // namespace

Tfiyatdegistir::Tfiyatdegistir(QWidget *owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("fiyatdegistir"));
    setWindowTitle(QString::fromUtf8("Fiyat Değiştir"));
    setWindowFlag(Qt::Tool);
    setSizeGripEnabled(true);
    setStyleSheet(QString::fromUtf8(gorunum));
    // Two sections, for positive and negative values, both ending in " TL".
    const QString bicim = QStringLiteral(",0.00 TL;-,0.00 TL");
    _fiyat = new CurrencyEdit(this);
    _fiyat->setObjectName(QStringLiteral("_fiyat"));
    _fiyat->setDisplayFormat(bicim);
    _iskonto = new CurrencyEdit(this);
    _iskonto->setObjectName(QStringLiteral("_iskonto"));
    _iskonto->setDisplayFormat(bicim);
    // With the discount capped at 100, the net price falls at most to 0.
    _iskonto->setMaximum(100);
    LBLNET = new QLabel(QStringLiteral("Net Fiyat:"), this);
    LBLNET->setObjectName(QStringLiteral("LBLNET"));
    LABELKDV = new QLabel(QStringLiteral("Net Fiyat:"), this);
    LABELKDV->setObjectName(QStringLiteral("LABELKDV"));
    for (QLabel *sonuc : {LBLNET, LABELKDV})
        sonuc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Fiyat:"), _fiyat);
    form->addRow(QString::fromUtf8("İndirim Oranı %:"), _iskonto);
    form->addRow(QStringLiteral("Net Fiyat:"), LBLNET);
    form->addRow(QStringLiteral("KDV Dahil Fiyat:"), LABELKDV);
    Button1 = new QPushButton(QString::fromUtf8("Değiştir"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setProperty("birincil", true);
    Button2 = new QPushButton(QString::fromUtf8("Vazgeç"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button2);
    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(form);
    duzen->addStretch(1);
    duzen->addLayout(dugmeler);
    resize(380, sizeHint().height());

    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    _fiyat->installEventFilter(this);
    _iskonto->installEventFilter(this);
}

std::unique_ptr<Tfiyatdegistir> Tfiyatdegistir::Ac(QWidget *AOwner, double fiyat, double iskonto,
                                                   double kdv) {
    auto d = std::make_unique<Tfiyatdegistir>(AOwner);
    d->_fiyat->setValue(fiyat);
    d->_iskonto->setValue(iskonto);
    // `kdvoran` is a percent, for example 20 for 20%, applied on top of the net in `FiyatHesapla`.
    d->kdvoran = kdv;
    return d;
}

// _fiyatKeyUp and _iskontoKeyUp
bool Tfiyatdegistir::eventFilter(QObject *watched, QEvent *event) {
    // On key release the edit already holds the new text, so the computation reads the value just
    // typed.
    if (event->type() == QEvent::KeyRelease && (watched == _fiyat || watched == _iskonto))
        FiyatHesapla();
    return QDialog::eventFilter(watched, event);
}

void Tfiyatdegistir::FiyatHesapla() {
    const double fiyat = _fiyat->value();
    const double iskonto = _iskonto->value();
    // A discount of 0 or below leaves the price as it is. For example, price 200 and discount 15
    // give 200 - 15 * 200 / 100 = 170, and with `kdvoran` 20 the VAT-inclusive price is 170 * 1.2
    // = 204.
    const double net = iskonto > 0 ? fiyat - iskonto * fiyat / 100 : fiyat;
    LBLNET->setText(Yaz(net));
    LABELKDV->setText(Yaz(net * (1 + kdvoran / 100)));
}
