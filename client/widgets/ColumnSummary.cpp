/*
 * Summarises one column over a list of table rows: Count counts the rows, Sum adds the non-null
 * numbers and any other kind averages them. text() turns the result into the footer string, counts
 * as whole numbers and everything else through the model's formatNumber.
 */
#include "ColumnSummary.h"

#include "DataTableModel.h"

std::optional<double> ColumnSummary::value(const DataTableModel &model, int col, GridSummary kind,
                                           std::span<const int> rows) {
    if (kind == GridSummary::None)
        return std::nullopt;
    if (kind == GridSummary::Count)
        return double(rows.size());
    double sum = 0;
    int values = 0;
    for (const int row : rows) {
        if (model.isNull(row, col))
            continue;
        sum += model.number(row, col);
        ++values;
    }
    if (kind == GridSummary::Sum)
        return sum;
    // Values 4, null and 6 give a sum of 10 and an average of 5; rows that are all null give no
    // average.
    if (values == 0)
        return std::nullopt;
    return sum / values;
}

QString ColumnSummary::text(const DataTableModel &model, int col, GridSummary kind,
                            std::span<const int> rows) {
    const std::optional<double> result = value(model, col, kind, rows);
    if (!result)
        return QString();
    if (kind == GridSummary::Count)
        return QString::number(qint64(*result));
    return model.formatNumber(col, *result);
}
