/*
 * Builds a grid column whose tag holds its weight and whose starting width is 64 px per unit, so
 * weight 3 gives 192.
 */
#include "WeightedColumn.h"

GridColumn weightedColumn(const QString &name, const char *field, const char *caption, int weight) {
    GridColumn column;
    column.name = name;
    column.field = QLatin1String(field);
    column.caption = QString::fromUtf8(caption);
    column.tag = weight;
    column.width = 64 * weight;
    return column;
}
