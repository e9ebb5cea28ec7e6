/*
 * Base page for the product list tabs: one grid bound to the page's own table, set up from a
 * Tasarim. A derived page calls Yukle with its fetch. SayfaYukle fills the table and the caption
 * count, and Yuklendi then reapplies the column width rule. Resizes of the grid reach the same
 * rule through the event filter. A double click passes the focused row's stock number to the
 * basket page.
 */
#include "UrunListesiSayfasi.h"

#include <DataGrid.h>
#include <SayfaBaglami.h>
#include <SepetSayfasi.h>
#include <SutunGenislikAyarla.h>
#include <UiFonts.h>

#include <QEvent>
#include <QScreen>
#include <QVBoxLayout>

UrunListesiSayfasi::UrunListesiSayfasi(SayfaBaglami &baglam, const Tasarim &tasarim,
                                       QWidget *parent)
    : SekmeSayfasi(baglam, tasarim.tanim, parent)
    , grid(new DataGrid(this))
    , yol(tasarim.yol)
    , sayacBasligi(tasarim.sayacBasligi)
    , yuklenirkenBoyutlanir(tasarim.yuklenirkenBoyutlanir) {
    grid->setObjectName(tasarim.gridAdi);
    grid->setFont(tasarim.font);
    setStyleSheet(UiFonts::styleRule(tasarim.gridAdi, tasarim.font));
    grid->setColumns(tasarim.sutunlar);
    grid->setHeaderHeight(40);
    grid->setDataRowHeight(40);
    grid->setFooterVisible(true);
    // The slot the design leaves white is the other parity: with griSatirlar Odd, the even rows
    // get cxStyle2.
    const GridStyleSlot beyazSatirlar =
        tasarim.griSatirlar == GridStyleSlot::Odd ? GridStyleSlot::Even : GridStyleSlot::Odd;
    grid->setGridStyle(GridStyleSlot::Content, GridStyle::cxStyle1());
    grid->setGridStyle(tasarim.griSatirlar, GridStyle::cxStyle1());
    grid->setGridStyle(beyazSatirlar, GridStyle::cxStyle2());
    grid->setGridStyle(GridStyleSlot::Header, GridStyle::cxStyle3());
    grid->setGridStyle(GridStyleSlot::Indicator, GridStyle::cxStyle5());
    grid->setGridStyle(GridStyleSlot::Selection, GridStyle::cxStyle4());
    grid->setTable(&tablo);
    // The filter lets resizes of the grid itself, not only of the page, trigger Boyutla.
    grid->installEventFilter(this);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(grid);

    connect(grid, &DataGrid::rowDoubleClicked, this, &UrunListesiSayfasi::UrunAc);
}

void UrunListesiSayfasi::Yukle(Yukleme yukleme) {
    SayfaYukle(*grid, tablo, std::move(yukleme), sayacBasligi);
}

void UrunListesiSayfasi::Yuklendi() {
    Boyutla(); // best fit follows the new rows
}

void UrunListesiSayfasi::UrunAc() {
    // A double click with no focused row does nothing.
    if (grid->focusedRow() < 0)
        return;
    const int stokno = grid->focusedValue(u"STOK_STOKNO").toInt();
    // Without a basket page in the context, the click is dropped.
    if (SepetSayfasi *sepet = baglam.sayfa<SepetSayfasi>())
        sepet->UrunAc(yol, tablo, stokno);
}

void UrunListesiSayfasi::Boyutla() {
    // Pages with yuklenirkenBoyutlanir false skip the rule whenever the grid is disabled. The
    // width given is the grid's screen width, not the window's.
    if (yuklenirkenBoyutlanir || grid->isEnabled())
        SutunGenislikAyarla(*grid, grid->screen()->geometry().width());
}

bool UrunListesiSayfasi::eventFilter(QObject *watched, QEvent *event) {
    if (watched == grid && event->type() == QEvent::Resize)
        Boyutla();
    return SekmeSayfasi::eventFilter(watched, event);
}
