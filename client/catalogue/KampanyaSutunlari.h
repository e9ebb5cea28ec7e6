#pragma once

#include <GridColumn.h>

#include <QList>

// The campaign products grid's columns as designed, in display order: the list price before
// the campaign, the campaign price, the flags and the status picture. The footer counts the
// rows under the hidden "Oem1" column.
QList<GridColumn> KampanyaSutunlari();
