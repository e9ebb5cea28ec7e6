#pragma once

#include "FlatProxyModel.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <vector>

class DataTableModel;

// Sorts by raw values and keeps the rows whose values pass every column filter. A column
// filter is the set of value keys (DataTableModel::valueKey) the user picked.
//
// A flat row map instead of QSortFilterProxyModel: with neither a filter nor a sort order it
// passes rows straight through, so loading a large table costs no mapping at all, and a sort
// orders plain row numbers by precomputed collation keys.
class GridFilterProxy : public FlatProxyModel {
    Q_OBJECT
public:
    explicit GridFilterProxy(DataTableModel *model, QObject *parent = nullptr);

    DataTableModel *tableModel() const { return m_model; }

    void setColumnFilter(int col, const QSet<QString> &keys);
    void clearColumnFilter(int col);
    void clearFilters();
    bool hasColumnFilter(int col) const { return m_filters.contains(col); }
    QSet<QString> columnFilter(int col) const { return m_filters.value(col); }
    bool hasFilters() const { return !m_filters.isEmpty(); }
    // Whether a row of the table passes every column filter.
    bool acceptsRow(int sourceRow) const;

    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    // A column below 0 restores the table's order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    void filtersChanged();

private:
    bool isMapped() const { return hasFilters() || m_sortColumn >= 0; }
    int sourceRowOf(int row) const;
    void rebuild();
    // Applies the change and rebuilds the map as a layout change, keeping the view's current
    // row and selection on their table rows.
    void relayout(const std::function<void()> &change);
    void filtersEdited();

    DataTableModel *m_model;
    QHash<int, QSet<QString>> m_filters;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    std::vector<int> m_rows;       // row here → table row, while mapped
    std::vector<int> m_fromSource; // table row → row here or -1, while mapped
};
