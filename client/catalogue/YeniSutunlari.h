#pragma once

#include <GridColumn.h>

#include <QList>

// The new products grid's columns as designed, in display order. The footer counts the rows
// under the hidden "Oem1" column.
QList<GridColumn> YeniSutunlari();
