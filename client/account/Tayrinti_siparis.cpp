/*
 * Shows the order detail window: a grid of lines bound to sepet above a SiparisDipPaneli. The
 * opener fills sepet and asagi, then calls SepetHesapla. That call binds the grid, writes the
 * totals from every line, writes the panel's facts with the seller's note, and sizes the window to
 * the screen. Column widths are reapplied by weight each time the grid is resized.
 */
#include "Tayrinti_siparis.h"

#include "EkranBoyutu.h"
#include "ExcelKaydet.h"
#include "SiparisDipPaneli.h"
#include "SiparisSutunlari.h"

#include <DataGrid.h>
#include <SiparisToplamlari.h>
#include <UiFonts.h>

#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

Tayrinti_siparis::Tayrinti_siparis(QWidget *owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("ayrinti_siparis"));
    setWindowTitle(QString::fromUtf8("Sipariş Ayrıntısı"));
    resize(1284, 602);
    cxGrid2 = new DataGrid(this);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    cxGrid2->setFont(UiFonts::tahoma(13));
    cxGrid2->setColumns(SiparisAyrintiSutunlari());
    cxGrid2->setFooterVisible(true);
    cxGrid2->setTable(&sepet);
    // Resize events of the grid come through eventFilter, so the weighted widths follow the
    // window's size.
    cxGrid2->installEventFilter(this);
    Panel1 = new SiparisDipPaneli(this);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(cxGrid2, 1);
    duzen->addWidget(Panel1);
    connect(Panel1->Button1, &QPushButton::clicked, this, &Tayrinti_siparis::Button1Click);
    connect(Panel1->Button2, &QPushButton::clicked, this, &Tayrinti_siparis::Button2Click);
}

std::unique_ptr<Tayrinti_siparis> Tayrinti_siparis::Ac(QWidget *AOwner) {
    return std::make_unique<Tayrinti_siparis>(AOwner);
}

bool Tayrinti_siparis::eventFilter(QObject *watched, QEvent *event) {
    if (watched == cxGrid2 && event->type() == QEvent::Resize)
        SutunGenislikAyarla();
    // The event is always passed on and never consumed, so the grid still handles its own resize.
    return QDialog::eventFilter(watched, event);
}

void Tayrinti_siparis::SepetHesapla() {
    // The opener has just filled the lines: the grid binds them as they are now.
    cxGrid2->attach();
    // The totals are computed after attach, over every line whatever the grid's filter.
    Panel1->ToplamYaz(SiparisToplamlari::Hesapla(sepet, SiparisToplamlari::Satirlar::Hepsi));
    DipYaz();
}

void Tayrinti_siparis::DipYaz() {
    // true: a seller's note that is not blank is shown after the firm's note.
    Panel1->DipYaz(asagi, true);
    EkranaGoreBoyutla(*this, 50, 150);
}

void Tayrinti_siparis::SutunGenislikAyarla() {
    cxGrid2->applyWeightedWidths();
}

void Tayrinti_siparis::Button1Click() {
    close();
}

void Tayrinti_siparis::Button2Click() {
    ExcelKaydet(*cxGrid2, this);
}
