/*
 * Applies the column width rule of the main window's grids, with repaints held off until the
 * widths are set.
 */
#include "SutunGenislikAyarla.h"

#include "DataGrid.h"

namespace {
constexpr int WideScreen = 1152;
}

void SutunGenislikAyarla(DataGrid &grid, int screenWidth) {
    grid.setUpdatesEnabled(false);
    if (screenWidth > WideScreen)
        grid.applyWeightedWidths();
    else
        grid.bestFit();
    grid.setUpdatesEnabled(true);
}
