#pragma once

#include <GridColumn.h>

#include <QList>

// The basket grid's columns as designed: the shown ones in their order with their weights
// and widths, then the hidden ones, some of them not offered in the column chooser.
QList<GridColumn> SepetSutunlari();
