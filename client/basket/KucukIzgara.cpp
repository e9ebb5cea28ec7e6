/*
 * Builds the basket windows' small grids. DurumSutunu makes a DURUM column that shows stock-status
 * pictures chosen by value. Kur creates a DataGrid under sahip with the given columns, a fixed
 * font, fixed row and header heights, and the shared colour styles.
 */
#include "KucukIzgara.h"

#include <DataGrid.h>
#include <DurumResimleri.h>
#include <UiFonts.h>
#include <WeightedColumn.h>

GridColumn KucukIzgara::DurumSutunu(const QString &ad) {
    GridColumn sutun = weightedColumn(ad, "DURUM", "Durum", 1);
    sutun.images = DurumResimleri::Liste();
    sutun.imageByValue = DurumResimleri::StokDegerleri();
    // Incremental search is turned off on the picture column.
    sutun.incrementalSearch = false;
    return sutun;
}

DataGrid *KucukIzgara::Kur(const QString &ad, const QList<GridColumn> &sutunlar, QWidget *sahip) {
    auto *grid = new DataGrid(sahip);
    grid->setObjectName(ad);
    grid->setFont(UiFonts::tahoma(13));
    grid->setColumns(sutunlar);
    grid->setDataRowHeight(30);
    grid->setHeaderHeight(32);
    grid->setGridStyle(GridStyleSlot::Header, GridStyle::cxStyle3());
    grid->setGridStyle(GridStyleSlot::Odd, GridStyle::cxStyle2());
    grid->setGridStyle(GridStyleSlot::Even, GridStyle::cxStyle1());
    grid->setGridStyle(GridStyleSlot::Selection, GridStyle::cxStyle4());
    // Columns share the grid's width instead of keeping fixed widths.
    grid->setColumnAutoWidth(true);
    return grid;
}
