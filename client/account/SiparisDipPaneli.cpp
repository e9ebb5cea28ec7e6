#include "SiparisDipPaneli.h"

#include "SiparisToplamlari.h"

#include <TSiparisDipAyrinti.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The panel's look travels with it, so that it holds under the application's style sheet:
// the facts in bold, the totals on a card with the grand total in the firm's blue.
const char *gorunum = R"(
#SiparisBilgileri { font-weight: bold; }
#SiparisBilgileri QLabel[deger="true"] { color: #162c56; }
#Tutar QLabel { font-size: 13px; color: #434c58; }
#Tutar QLabel[genel="true"] { font-size: 15px; font-weight: bold; color: #162c56; }
QPlainTextEdit { background: #f6f8fb; }
QPushButton { font-weight: bold; min-height: 34px; }
)";

QLabel *Satir(QGridLayout *izgara, int satir, const char *baslik, const char *ad, QWidget *sahip) {
    auto *yazi = new QLabel(QString::fromUtf8(baslik), sahip);
    auto *deger = new QLabel(sahip);
    deger->setObjectName(QLatin1String(ad));
    izgara->addWidget(yazi, satir, 0);
    izgara->addWidget(deger, satir, 1);
    return deger;
}

} // namespace

SiparisDipPaneli::SiparisDipPaneli(QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("Panel1"));
    setFixedHeight(138);
    setStyleSheet(QString::fromUtf8(gorunum));
    auto *duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(4, 2, 4, 4);
    duzen->addWidget(BilgilerKur());
    duzen->addWidget(NotKur("Mesajınız:", _sizin, "_sizin"), 1);
    duzen->addWidget(NotKur("Siparişi Alanın Notu:", _bizim, "_bizim"), 1);
    duzen->addWidget(TutarKur());
    duzen->addLayout(DugmelerKur());
}

QWidget *SiparisDipPaneli::BilgilerKur() {
    auto *kutu = new QGroupBox(QString::fromUtf8("Sipariş Bilgileri"), this);
    kutu->setObjectName(QStringLiteral("SiparisBilgileri"));
    // At least the designed width, wider where a delivery kind or a company needs it.
    kutu->setMinimumWidth(256);
    auto *izgara = new QGridLayout(kutu);
    izgara->setVerticalSpacing(2);
    izgara->setColumnStretch(1, 1);
    _sipdurun = Satir(izgara, 0, "Sipariş Durumu:", "_sipdurun", kutu);
    _teslimcinsi = Satir(izgara, 1, "Teslim Cinsi:", "_teslimcinsi", kutu);
    _kargocinsi = Satir(izgara, 2, "Kargo Cinsi:", "_kargocinsi", kutu);
    _kargo = Satir(izgara, 3, "Kargo:", "_kargo", kutu);
    _veren = Satir(izgara, 4, "Veren:", "_veren", kutu);
    for (QLabel *deger : {_sipdurun, _teslimcinsi, _kargocinsi, _kargo, _veren})
        deger->setProperty("deger", true);
    return kutu;
}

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
    auto *kutu = new QGroupBox(QStringLiteral("Tutar"), this);
    kutu->setObjectName(QStringLiteral("Tutar"));
    kutu->setFixedWidth(287);
    auto *izgara = new QGridLayout(kutu);
    izgara->setVerticalSpacing(1);
    aratoplaml = Satir(izgara, 0, "Toplam:", "aratoplaml", kutu);
    indiriml = Satir(izgara, 1, "İndirim Toplam:", "indiriml", kutu);
    nettutarl = Satir(izgara, 2, "Ara Toplam:", "nettutarl", kutu);
    vergil = Satir(izgara, 3, "Vergi:", "vergil", kutu);
    geneltoplaml = Satir(izgara, 4, "Genel Toplam:", "geneltoplaml", kutu);
    for (QLabel *deger : {aratoplaml, indiriml, nettutarl, vergil, geneltoplaml})
        deger->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    geneltoplaml->setProperty("genel", true);
    izgara->itemAtPosition(4, 0)->widget()->setProperty("genel", true);
    return kutu;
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
    if (saticiNotu && !asagi.SaticiNotu.trimmed().isEmpty()) {
        _bizim->appendPlainText(QString(22, u'-'));
        _bizim->appendPlainText(QString::fromUtf8("Satıcı Notu:"));
        _bizim->appendPlainText(asagi.SaticiNotu);
    }
}

void SiparisDipPaneli::ToplamYaz(const SiparisToplamlari &t) {
    aratoplaml->setText(SiparisToplamlari::Yaz(t.toplam));
    indiriml->setText(SiparisToplamlari::Yaz(t.indirim));
    nettutarl->setText(SiparisToplamlari::Yaz(t.araToplam));
    vergil->setText(SiparisToplamlari::Yaz(t.vergi));
    geneltoplaml->setText(SiparisToplamlari::GenelYaz(t.genelToplam));
}
