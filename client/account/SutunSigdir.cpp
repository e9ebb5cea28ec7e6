/*
 * For each shown column, keeps the larger of its current width and its best-fit width: 84 with a
 * best fit of 120 becomes 120, while 200 stays 200.
 */
#include "SutunSigdir.h"

#include <DataGrid.h>

#include <algorithm>

void SutunlariSigdir(DataGrid &grid) {
    for (const int sutun : grid.shownColumns())
        grid.setColumnWidth(sutun, std::max(grid.columnWidth(sutun), grid.bestFitWidth(sutun)));
}
