/*
 * Shows the table model's rows through a flat map that rebuild creates: the source rows that pass
 * the filters go into m_rows, optionally ordered by sortRows, and m_fromSource holds the reverse
 * map. While there is no filter and no sort column, isMapped is false and rows pass through one to
 * one with no vectors. Source resets and layout changes are forwarded, with a rebuild between the
 * about-to and done signals. Filter edits reset this proxy and emit filtersChanged. Sort changes
 * go through relayout so that persistent indexes stay on their table rows.
 */
#include "GridFilterProxy.h"

#include "DataTableModel.h"

GridFilterProxy::GridFilterProxy(DataTableModel *model, QObject *parent)
    : FlatProxyModel(parent)
    , m_model(model) {
    setSourceModel(model);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
            &GridFilterProxy::beginResetModel);
    // The map is rebuilt before our own reset ends, so views that query again see the new table.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        rebuild();
        endResetModel();
    });
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this,
            [this] { Q_EMIT layoutAboutToBeChanged(); });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] {
        rebuild();
        Q_EMIT layoutChanged();
    });
    // Changed table rows can sit anywhere in the map, so every row here is reported for the
    // touched columns. With no rows, nothing is emitted, because index(0, ...) would be invalid.
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &from, const QModelIndex &to) {
                if (rowCount() > 0)
                    Q_EMIT dataChanged(index(0, from.column()), index(rowCount() - 1, to.column()));
            });
    connect(model, &QAbstractItemModel::headerDataChanged, this,
            &QAbstractItemModel::headerDataChanged);
}

void GridFilterProxy::setColumnFilter(int col, const QSet<QString> &keys) {
    // Replaces any earlier filter on the column. An empty key set passes no row at all.
    m_filters.insert(col, keys);
    filtersEdited();
}

void GridFilterProxy::clearColumnFilter(int col) {
    // Resets only when a filter was really removed.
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
    // Rows come and go: a reset is simpler for the views than a list of removals.
    beginResetModel();
    rebuild();
    endResetModel();
    Q_EMIT filtersChanged();
}

bool GridFilterProxy::acceptsRow(int sourceRow) const {
    for (auto it = m_filters.cbegin(); it != m_filters.cend(); ++it) {
        // Each filtered column must contain the row's key. For example, with filters {2:
        // {"a","b"}}, a row whose valueKey at column 2 is "c" is rejected.
        if (!it.value().contains(m_model->valueKey(sourceRow, it.key())))
            return false;
    }
    return true;
}

void GridFilterProxy::sort(int column, Qt::SortOrder order) {
    // The same column and order cause no layout change.
    if (column == m_sortColumn && order == m_sortOrder)
        return;
    relayout([&] {
        // Any negative column becomes -1, so with no filters the proxy goes back to passing rows
        // straight through.
        m_sortColumn = column < 0 ? -1 : column;
        m_sortOrder = order;
    });
}

void GridFilterProxy::relayout(const std::function<void()> &change) {
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes are turned into table indexes before the change, because old proxy row
    // numbers mean nothing after the rebuild. Afterwards mapFromSource finds their new rows.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList sources;
    sources.reserve(before.size());
    for (const QModelIndex &index : before)
        sources.append(mapToSource(index));
    change();
    rebuild();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &source : sources)
        after.append(mapFromSource(source));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void GridFilterProxy::rebuild() {
    m_rows.clear();
    m_fromSource.clear();
    // With nothing to map, both vectors stay empty and the accessors fall back to identity.
    if (!isMapped())
        return;
    const int count = m_model->rowCount();
    m_rows.reserve(size_t(count));
    for (int r = 0; r < count; ++r) {
        if (acceptsRow(r))
            m_rows.push_back(r);
    }
    // A sort column outside the model's current columns leaves the filtered rows in table order.
    if (m_sortColumn >= 0 && m_sortColumn < m_model->columnCount())
        m_model->sortRows(m_rows, m_sortColumn, m_sortOrder);
    // Builds the reverse map. For example, 5 table rows and m_rows {3,0} give m_fromSource
    // {1,-1,-1,0,-1}.
    m_fromSource.assign(size_t(count), -1);
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_fromSource[size_t(m_rows[i])] = int(i);
}

int GridFilterProxy::sourceRowOf(int row) const {
    return isMapped() ? m_rows.at(size_t(row)) : row;
}

int GridFilterProxy::rowCount(const QModelIndex &parent) const {
    if (parent.isValid())
        return 0;
    return isMapped() ? int(m_rows.size()) : m_model->rowCount();
}

bool GridFilterProxy::hasChildren(const QModelIndex &parent) const {
    return !parent.isValid() && rowCount() > 0 && columnCount() > 0;
}

QModelIndex GridFilterProxy::mapToSource(const QModelIndex &proxyIndex) const {
    // Indexes of other models are refused, so a foreign row number is never looked up in m_rows.
    if (!proxyIndex.isValid() || proxyIndex.model() != this)
        return QModelIndex();
    return m_model->index(sourceRowOf(proxyIndex.row()), proxyIndex.column());
}

QModelIndex GridFilterProxy::mapFromSource(const QModelIndex &sourceIndex) const {
    if (!sourceIndex.isValid() || sourceIndex.model() != m_model)
        return QModelIndex();
    // A table row that was filtered out maps to -1, which gives an invalid index.
    const int row = isMapped() ? m_fromSource.at(size_t(sourceIndex.row())) : sourceIndex.row();
    return row < 0 ? QModelIndex() : createIndex(row, sourceIndex.column());
}

QVariant GridFilterProxy::headerData(int section, Qt::Orientation orientation, int role) const {
    // Columns are never moved here; rows are, and their headers go with them.
    if (orientation == Qt::Vertical && section >= 0 && section < rowCount())
        section = sourceRowOf(section);
    return m_model->headerData(section, orientation, role);
}
