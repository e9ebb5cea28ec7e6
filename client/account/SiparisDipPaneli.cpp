/*
 * Builds the read-only footer of an order window: a box of order facts, the customer's and the
 * taker's notes, a total box and a column of two buttons, laid out side by side at a fixed height.
 * DipYaz fills the facts and notes from an order's details, optionally with the seller's note, and
 * ToplamYaz hands the totals to the total box. The buttons are only created here, without
 * handlers.
 */
#include "SiparisDipPaneli.h"

#include <DegerKutusu.h>
#include <TSiparisDipAyrinti.h>
#include <ToplamKutusu.h>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The panel's look travels with it, so that it holds under the application's style sheet.
const char *gorunum = R"(
QPlainTextEdit { background: #f6f8fb; }
QPushButton { font-weight: bold; min-height: 34px; }
)";

} // namespace

SiparisDipPaneli::SiparisDipPaneli(QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("Panel1"));
    // The fixed height bounds the notes, which scroll inside it.
    setFixedHeight(138);
    setStyleSheet(QString::fromUtf8(gorunum));
    auto *duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(4, 2, 4, 4);
    duzen->addWidget(BilgilerKur());
    // The two notes take stretch 1 each, so they share the width left after the facts box, the
    // total and the buttons.
    duzen->addWidget(NotKur("Mesajınız:", _sizin, "_sizin"), 1);
    duzen->addWidget(NotKur("Siparişi Alanın Notu:", _bizim, "_bizim"), 1);
    duzen->addWidget(TutarKur());
    duzen->addLayout(DugmelerKur());
}

QWidget *SiparisDipPaneli::BilgilerKur() {
    auto *kutu = new DegerKutusu(QString::fromUtf8("Sipariş Bilgileri"), this);
    kutu->setObjectName(QStringLiteral("SiparisBilgileri"));
    // At least the designed width, wider where a delivery kind or a company needs it.
    kutu->setMinimumWidth(256);
    _sipdurun = kutu->Satir("Sipariş Durumu:", "_sipdurun");
    _teslimcinsi = kutu->Satir("Teslim Cinsi:", "_teslimcinsi");
    _kargocinsi = kutu->Satir("Kargo Cinsi:", "_kargocinsi");
    _kargo = kutu->Satir("Kargo:", "_kargo");
    _veren = kutu->Satir("Veren:", "_veren");
    return kutu;
}

// not_ is a reference to the caller's member pointer, so each call sets the field it is given.
QWidget *SiparisDipPaneli::NotKur(const char *baslik, QPlainTextEdit *&not_, const char *ad) {
    auto *kutu = new QGroupBox(QString::fromUtf8(baslik), this);
    auto *duzen = new QVBoxLayout(kutu);
    duzen->setContentsMargins(4, 2, 4, 4);
    not_ = new QPlainTextEdit(kutu);
    not_->setObjectName(QLatin1String(ad));
    not_->setReadOnly(true);
    duzen->addWidget(not_);
    return kutu;
}

QWidget *SiparisDipPaneli::TutarKur() {
    tutar = new ToplamKutusu(QStringLiteral("Tutar"), ToplamKutusu::GenelBicim::IkiTamHane, this);
    tutar->setObjectName(QStringLiteral("Tutar"));
    EtiketleriAl(*tutar);
    return tutar;
}

QLayout *SiparisDipPaneli::DugmelerKur() {
    auto *dugmeler = new QVBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Kapat"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Excel Kaydet"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    for (QPushButton *dugme : {Button1, Button2}) {
        // Enter in the grid above must not press a button.
        dugme->setAutoDefault(false);
        dugme->setMinimumWidth(100);
        dugmeler->addWidget(dugme);
    }
    // The stretch keeps both buttons at the top of the column.
    dugmeler->addStretch(1);
    return dugmeler;
}

void SiparisDipPaneli::DipYaz(const TSiparisDipAyrinti &asagi, bool saticiNotu) {
    _sipdurun->setText(asagi.Durumu);
    _teslimcinsi->setText(asagi.TeslimCinsi);
    _kargocinsi->setText(asagi.KargoCinsi);
    _kargo->setText(asagi.Kargo);
    _veren->setText(asagi.Veren);
    _sizin->setPlainText(asagi.SizinMesaj);
    _bizim->setPlainText(asagi.BizimMesaj);
    // The seller's note is appended only when asked for and not blank after trimming, below a line
    // of 22 dashes under the taker's note, which setPlainText has just replaced.
    if (saticiNotu && !asagi.SaticiNotu.trimmed().isEmpty()) {
        _bizim->appendPlainText(QString(22, u'-'));
        _bizim->appendPlainText(QString::fromUtf8("Satıcı Notu:"));
        _bizim->appendPlainText(asagi.SaticiNotu);
    }
}

void SiparisDipPaneli::ToplamYaz(const SiparisToplamlari &t) {
    tutar->Yaz(t);
}
