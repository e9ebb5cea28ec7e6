#pragma once

#include <GridColumn.h>

#include <QList>

// The designed columns of the account statement and of the documents behind it, and of the
// stock movements of an item.

// The statement `cxGridDBTableView4`: debit and credit summed in the footer, the running
// balance and its side as the client writes them.
QList<GridColumn> EkstreSutunlari();
// The lines of an invoice; many more columns are offered than shown.
QList<GridColumn> FaturaSutunlari();
// The rows of a payment document, headed by their field names.
QList<GridColumn> TahsilatSutunlari();
// The movements of one item, headed by their field names; the footer counts the rows under
// the quantity and averages the net and VAT-inclusive prices and amounts.
QList<GridColumn> StokHareketSutunlari();
