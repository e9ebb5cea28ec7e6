#include "Tayrinti_fatura.h"

#include "EkranBoyutu.h"
#include "EvrakSutunlari.h"
#include "ExcelKaydet.h"
#include "SiparisToplamlari.h"

#include <DataGrid.h>
#include <UiFonts.h>

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char *gorunum = R"(
#EvrakBilgileri { font-weight: bold; }
#EvrakBilgileri QLabel[deger="true"] { color: #162c56; }
#Toplamlar QLabel { font-size: 13px; color: #434c58; }
#Toplamlar QLabel[genel="true"] { font-size: 15px; font-weight: bold; color: #162c56; }
QPushButton { font-weight: bold; min-height: 34px; min-width: 110px; }
)";

// A field's value as text, the way it reads without a display format: a date in the user's
// short form (with the time when there is one), a number plain.
QString AlanYazisi(const DataTable &t, QStringView alan) {
    const int c = t.columnIndex(alan);
    if (c < 0 || t.rowCount() == 0 || t.isNull(0, c))
        return QString();
    const QVariant deger = t.value(0, c);
    const QLocale yerel;
    switch (deger.typeId()) {
    case QMetaType::QDate:
        return yerel.toString(deger.toDate(), QLocale::ShortFormat);
    case QMetaType::QDateTime: {
        const QDateTime an = deger.toDateTime();
        const QString gun = yerel.toString(an.date(), QLocale::ShortFormat);
        return an.time() == QTime(0, 0) ? gun
                                        : gun + u' ' + an.toString(QStringLiteral("HH:mm:ss"));
    }
    case QMetaType::Double: {
        QLocale duz = yerel;
        duz.setNumberOptions(QLocale::OmitGroupSeparator);
        return duz.toString(deger.toDouble(), 'g', 15);
    }
    default:
        return deger.toString();
    }
}

double Tutar(const DataTable &t, QStringView alan) {
    const int c = t.columnIndex(alan);
    return c < 0 || t.rowCount() == 0 ? 0.0 : t.real(0, c);
}

QLabel *Satir(QGridLayout *izgara, int satir, const char *baslik, const char *ad, QWidget *sahip) {
    izgara->addWidget(new QLabel(QString::fromUtf8(baslik), sahip), satir, 0);
    auto *deger = new QLabel(sahip);
    deger->setObjectName(QLatin1String(ad));
    deger->setProperty("deger", true);
    izgara->addWidget(deger, satir, 1);
    return deger;
}

} // namespace

Tayrinti_fatura::Tayrinti_fatura(QWidget *owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("ayrinti_fatura"));
    setWindowTitle(QString::fromUtf8("Evrak Ayrıntısı"));
    setFont(UiFonts::tahoma(13));
    setStyleSheet(QString::fromUtf8(gorunum));
    resize(1200, 640);
    cxGrid2 = new DataGrid(this);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    cxGrid2->setColumns(FaturaSutunlari());
    cxGrid2->setFooterVisible(true);
    cxGrid2->setColumnAutoWidth(true);
    cxGrid2->setTable(&fatura);

    auto *alt_ = new QHBoxLayout;
    alt_->addWidget(EvrakBilgileriKur(), 1);
    alt_->addWidget(ToplamlarKur());
    alt_->addLayout(DugmelerKur());
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 6, 6);
    duzen->addWidget(cxGrid2, 1);
    duzen->addLayout(alt_);
}

std::unique_ptr<Tayrinti_fatura> Tayrinti_fatura::Ac(QWidget *AOwner) {
    return std::make_unique<Tayrinti_fatura>(AOwner);
}

QWidget *Tayrinti_fatura::EvrakBilgileriKur() {
    auto *kutu = new QGroupBox(QStringLiteral("Evrak Bilgileri"), this);
    kutu->setObjectName(QStringLiteral("EvrakBilgileri"));
    auto *izgara = new QGridLayout(kutu);
    izgara->setVerticalSpacing(2);
    izgara->setColumnStretch(1, 1);
    _tarih = Satir(izgara, 0, "Tarih:", "_tarih", kutu);
    _evrakcinsi = Satir(izgara, 1, "Evrak Cinsi:", "_evrakcinsi", kutu);
    _saticiadi = Satir(izgara, 2, "Temsilci:", "_saticiadi", kutu);
    _evrakno = Satir(izgara, 3, "Evrak No:", "_evrakno", kutu);
    _vadegun = Satir(izgara, 4, "Vade (Gün):", "_vadegun", kutu);
    return kutu;
}

QWidget *Tayrinti_fatura::ToplamlarKur() {
    auto *kutu = new QGroupBox(this);
    kutu->setObjectName(QStringLiteral("Toplamlar"));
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

QLayout *Tayrinti_fatura::DugmelerKur() {
    auto *dugmeler = new QVBoxLayout;
    Kapat = new QPushButton(QStringLiteral("Kapat"), this);
    Kapat->setObjectName(QStringLiteral("Kapat"));
    Button2 = new QPushButton(QStringLiteral("Excel Kaydet"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    for (QPushButton *dugme : {Kapat, Button2}) {
        // Enter in the grid must not press a button.
        dugme->setAutoDefault(false);
        dugmeler->addWidget(dugme);
    }
    dugmeler->addStretch(1);
    connect(Kapat, &QPushButton::clicked, this, &Tayrinti_fatura::KapatClick);
    connect(Button2, &QPushButton::clicked, this, &Tayrinti_fatura::Button2Click);
    return dugmeler;
}

void Tayrinti_fatura::EnIyile() {
    SayiAlanlariBicimle(fatura);
    // The opener has just filled the lines: the grid binds them as they are now.
    cxGrid2->attach();
    cxGrid2->bestFit();
    EtiketleriYaz();
    EkranaGoreBoyutla(*this, 40, 150);
}

void Tayrinti_fatura::EtiketleriYaz() {
    _tarih->setText(AlanYazisi(fatura, u"STOKHAR_HAREKETTARIHI"));
    _evrakcinsi->setText(AlanYazisi(fatura, u"STOKHAR_HAREKETTIPI2"));
    _saticiadi->setText(AlanYazisi(fatura, u"SATICIADI"));
    _evrakno->setText(AlanYazisi(fatura, u"EVRAKNO"));
    _vadegun->setText(AlanYazisi(fatura, u"STOKHAR_VADE"));
    aratoplaml->setText(SiparisToplamlari::Yaz(Tutar(alt, u"TOPLAM")));
    indiriml->setText(SiparisToplamlari::Yaz(Tutar(alt, u"TOPLAMINDIRIM")));
    nettutarl->setText(SiparisToplamlari::Yaz(Tutar(alt, u"MATRAH")));
    vergil->setText(SiparisToplamlari::Yaz(Tutar(alt, u"KDVTUTAR")));
    geneltoplaml->setText(SiparisToplamlari::Yaz(Tutar(alt, u"KDVDAHIL")));
}

void Tayrinti_fatura::KapatClick() {
    close();
}

void Tayrinti_fatura::Button2Click() {
    ExcelKaydet(*cxGrid2, this);
}
