/*
 * Builds the read-only stock-movement window: a grid bound to the window's own table `har`, a
 * "Kapat" button under it, and a size capped by the screen area. Ac creates the window and hands
 * the grid its rows by replacing the table between the grid's detach and attach, so the grid never
 * reads the table while it is being replaced. Button1Click only closes the window.
 */
#include "Thareket_stok.h"

#include "EkranBoyutu.h"
#include "EvrakSutunlari.h"

#include <DataGrid.h>
#include <UiFonts.h>

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

Thareket_stok::Thareket_stok(QWidget *owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("hareket_stok"));
    setWindowTitle(QStringLiteral("Stok Hareketleri"));
    cxGrid1 = new DataGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setFont(UiFonts::tahoma(13));
    cxGrid1->setColumns(StokHareketSutunlari());
    cxGrid1->setIndicatorWidth(5);
    cxGrid1->setFooterVisible(true);
    cxGrid1->setGridStyle(GridStyleSlot::Content, GridStyle::cxStyle1());
    cxGrid1->setGridStyle(GridStyleSlot::Even, GridStyle::cxStyle1());
    cxGrid1->setGridStyle(GridStyleSlot::Odd, GridStyle::cxStyle2());
    cxGrid1->setGridStyle(GridStyleSlot::Header, {QColor(61, 65, 74), Qt::white, {}});
    cxGrid1->setGridStyle(GridStyleSlot::Selection, GridStyle::cxStyle4());
    // The grid is given the address of the member table, which Ac later replaces in place rather
    // than handing the grid a new one.
    cxGrid1->setTable(&har);
    Button1 = new QPushButton(QStringLiteral("Kapat"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setMinimumSize(110, 34);
    Button1->setAutoDefault(false); // Enter in the grid must not close the window
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(Button1);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 6, 6);
    duzen->addWidget(cxGrid1, 1);
    duzen->addLayout(dugmeler);
    connect(Button1, &QPushButton::clicked, this, &Thareket_stok::Button1Click);

    // The designed size, within the screen.
    const QRect ekran = EkranAlani(*this);
    // Each side is the smaller of the designed size and the screen area less a margin: a 1920×1080
    // area gives min(1857, 1880) by min(619, 1000), so 1857×619; a 1366×768 area gives 1326×619.
    resize(std::min(1857, ekran.width() - 40), std::min(619, ekran.height() - 80));
}

std::unique_ptr<Thareket_stok> Thareket_stok::Ac(QWidget *AOwner, DataTable paket) {
    auto pencere = std::make_unique<Thareket_stok>(AOwner);
    // The grid reads `har` through the address it was given, so it is detached before the
    // move-assignment swaps the rows in and attached again afterwards to read them.
    pencere->cxGrid1->detach();
    pencere->har = std::move(paket);
    pencere->cxGrid1->attach();
    return pencere;
}

void Thareket_stok::Button1Click() {
    close();
}
