/*
 * Builds the invoice window: a grid of lines bound to fatura, and under it the document facts box,
 * the totals box and the two buttons. The constructor only lays things out. EnIyile, called after
 * the opener has filled fatura and alt, formats the number fields, binds and fits the grid, writes
 * the labels from fatura's first row and the totals from alt's first row, then sizes the window to
 * the screen. The totals are never recomputed from the lines.
 */
#include "Tayrinti_fatura.h"

#include "EkranBoyutu.h"
#include "EvrakSutunlari.h"
#include "ExcelKaydet.h"

#include <DataGrid.h>
#include <DegerKutusu.h>
#include <SiparisToplamlari.h>
#include <ToplamKutusu.h>
#include <UiFonts.h>

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The style sheet applies to every push button in the dialog.
const char *gorunum = R"(
QPushButton { font-weight: bold; min-height: 34px; min-width: 110px; }
)";

// A field's value as text, the way it reads without a display format: a date in the user's
// short form (with the time when there is one), a number plain.
QString AlanYazisi(const DataTable &t, QStringView alan) {
    const int c = t.columnIndex(alan);
    // A missing column, an empty table or a null value each give an empty label.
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
        // A time of exactly 00:00:00 counts as no time: the date is shown alone, otherwise a time
        // such as 14:30:05 is appended after a space.
        return an.time() == QTime(0, 0) ? gun
                                        : gun + u' ' + an.toString(QStringLiteral("HH:mm:ss"));
    }
    case QMetaType::Double: {
        QLocale duz = yerel;
        duz.setNumberOptions(QLocale::OmitGroupSeparator);
        // Up to 15 significant digits with no thousands separator: 1234.5 reads as "1234,5" in a
        // Turkish locale.
        return duz.toString(deger.toDouble(), 'g', 15);
    }
    default:
        // Any other type, e.g. text or an integer, goes through QVariant::toString.
        return deger.toString();
    }
}

double Tutar(const DataTable &t, QStringView alan) {
    const int c = t.columnIndex(alan);
    // A missing column or an empty totals table gives 0.0, shown as 0,00.
    return c < 0 || t.rowCount() == 0 ? 0.0 : t.real(0, c);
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
    // The grid points at the member table, which lives as long as the dialog.
    cxGrid2->setTable(&fatura);

    auto *alt_ = new QHBoxLayout;
    // The facts box takes all the spare width; the totals and the buttons keep their own size.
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
    auto *kutu = new DegerKutusu(QStringLiteral("Evrak Bilgileri"), this);
    kutu->setObjectName(QStringLiteral("EvrakBilgileri"));
    _tarih = kutu->Satir("Tarih:", "_tarih");
    _evrakcinsi = kutu->Satir("Evrak Cinsi:", "_evrakcinsi");
    _saticiadi = kutu->Satir("Temsilci:", "_saticiadi");
    _evrakno = kutu->Satir("Evrak No:", "_evrakno");
    _vadegun = kutu->Satir("Vade (Gün):", "_vadegun");
    return kutu;
}

QWidget *Tayrinti_fatura::ToplamlarKur() {
    toplamlar = new ToplamKutusu(QString(), ToplamKutusu::GenelBicim::Normal, this);
    toplamlar->setObjectName(QStringLiteral("Toplamlar"));
    EtiketleriAl(*toplamlar);
    return toplamlar;
}

QLayout *Tayrinti_fatura::DugmelerKur() {
    auto *dugmeler = new QVBoxLayout;
    Kapat = new QPushButton(QStringLiteral("Kapat"), this);
    Kapat->setObjectName(QStringLiteral("Kapat"));
    Button2 = new QPushButton(QStringLiteral("Excel Kaydet"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // The same setup for both buttons; the connections follow after the loop.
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
    // Runs before attach, so that the grid binds the lines with their number formats already set.
    SayiAlanlariBicimle(fatura);
    // The opener has just filled the lines: the grid binds them as they are now.
    cxGrid2->attach();
    // Fitting needs the bound values, so it comes after attach.
    cxGrid2->bestFit();
    EtiketleriYaz();
    // Sizing comes last, once the columns have their widths.
    EkranaGoreBoyutla(*this, 40, 150);
}

void Tayrinti_fatura::EtiketleriYaz() {
    _tarih->setText(AlanYazisi(fatura, u"STOKHAR_HAREKETTARIHI"));
    _evrakcinsi->setText(AlanYazisi(fatura, u"STOKHAR_HAREKETTIPI2"));
    _saticiadi->setText(AlanYazisi(fatura, u"SATICIADI"));
    _evrakno->setText(AlanYazisi(fatura, u"EVRAKNO"));
    _vadegun->setText(AlanYazisi(fatura, u"STOKHAR_VADE"));
    // The invoice's totals as the server computed them.
    toplamlar->Yaz({.toplam = Tutar(alt, u"TOPLAM"),
                    .indirim = Tutar(alt, u"TOPLAMINDIRIM"),
                    .araToplam = Tutar(alt, u"MATRAH"),
                    .vergi = Tutar(alt, u"KDVTUTAR"),
                    .genelToplam = Tutar(alt, u"KDVDAHIL")});
}

void Tayrinti_fatura::KapatClick() {
    close();
}

void Tayrinti_fatura::Button2Click() {
    // The save dialog is parented to this window.
    ExcelKaydet(*cxGrid2, this);
}
