#pragma once

#include "GridColumn.h"

// A text column by name, field and caption (UTF-8) with its weight: its share in the width
// rule and, times 64, its width before the grid lays the columns out.
GridColumn weightedColumn(const QString &name, const char *field, const char *caption, int weight);
