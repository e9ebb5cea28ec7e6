#pragma once

#include "GridColumn.h"

#include <QString>

#include <optional>
#include <span>

class DataTableModel;

// Footer and group-footer summaries of one column over a set of table rows. Null values
// count as rows but take no part in sums and averages.
class ColumnSummary {
public:
    static std::optional<double> value(const DataTableModel &model, int col, GridSummary kind,
                                       std::span<const int> rows);
    // As the footer shows it; empty when there is nothing to show (an average of no values).
    static QString text(const DataTableModel &model, int col, GridSummary kind,
                        std::span<const int> rows);
};
