#pragma once

#include <GridColumn.h>

#include <QList>

// The stock grid's columns as designed, in display order, named "cxGrid1DBTableView1" and
// their field; "Fiyat Bilgisi" is unbound and drawn. The four price columns and the drawn
// one are shown or hidden by the layout (StokSutunAyarla).
QList<GridColumn> StokSutunlari();
