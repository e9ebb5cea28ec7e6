#pragma once

#include <QHash>
#include <QSet>
#include <QSortFilterProxyModel>

class DataTableModel;

// Sorts by raw values and keeps the rows whose values pass every column filter. A column
// filter is the set of value keys (DataTableModel::valueKey) the user picked.
class GridFilterProxy : public QSortFilterProxyModel {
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

Q_SIGNALS:
    void filtersChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void filtersEdited();

    DataTableModel *m_model;
    QHash<int, QSet<QString>> m_filters;
};
