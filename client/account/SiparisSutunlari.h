#pragma once

#include <GridColumn.h>

#include <QList>

// The designed columns of the order grids: shown ones in their order with their captions,
// weights and widths, the hidden ones after them, some not offered in the column chooser.

// The previous orders list `cxGridDBTableView2`, one row per order.
QList<GridColumn> OncekiSiparisSutunlari();
// The lines of one order in the order detail window.
QList<GridColumn> SiparisAyrintiSutunlari();
// The open balances `cxGridDBTableView1` with the stock status icon under "Durum".
QList<GridColumn> BakiyeSutunlari();
// The ordered lines of an item or of every item: the balances' columns with the first
// discount rate in place of the discount text.
QList<GridColumn> TumSiparisSutunlari();
