#include "GridFilterProxy.h"

#include "DataTableModel.h"

GridFilterProxy::GridFilterProxy(DataTableModel *model, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_model(model) {
    setSourceModel(model);
    setSortRole(DataTableModel::RawValueRole);
}

void GridFilterProxy::setColumnFilter(int col, const QSet<QString> &keys) {
    m_filters.insert(col, keys);
    filtersEdited();
}

void GridFilterProxy::clearColumnFilter(int col) {
    if (m_filters.remove(col) > 0)
        filtersEdited();
}

void GridFilterProxy::clearFilters() {
    if (m_filters.isEmpty())
        return;
    m_filters.clear();
    filtersEdited();
}

void GridFilterProxy::filtersEdited() {
    invalidateFilter();
    Q_EMIT filtersChanged();
}

bool GridFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
    for (auto it = m_filters.cbegin(); it != m_filters.cend(); ++it) {
        if (!it.value().contains(m_model->valueKey(sourceRow, it.key())))
            return false;
    }
    return true;
}

bool GridFilterProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const {
    return m_model->compare(left.row(), right.row(), left.column()) < 0;
}
