#pragma once

#include <GridColumn.h>

#include <QList>
#include <QString>

class DataGrid;
class QWidget;

// The small item grids of the basket's windows (the quick order's preview and choices, the
// line dialog's equivalents): plain text columns, the status picture, the product grids'
// colours in rows of one line.
namespace KucukIzgara {

// DURUM as the stock grids picture it.
GridColumn DurumSutunu(const QString &ad);
DataGrid *Kur(const QString &ad, const QList<GridColumn> &sutunlar, QWidget *sahip);

} // namespace KucukIzgara
