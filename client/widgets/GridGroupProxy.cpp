/*
 * Sits on GridFilterProxy and builds its rows in two steps. rebuildGroups puts the filter proxy's
 * rows into buckets by the grouping column's value key, orders the groups and works out titles and
 * footer summaries. rebuildRows then lays out header, data and footer rows into m_rows, with
 * m_fromSource as the reverse map. Each source change it listens to becomes a full reset of this
 * proxy, and m_resetting makes sure nested about/done pairs open and close only one reset.
 * Expanding or collapsing a group rebuilds only the rows and reports an insertion or removal.
 */
#include "GridGroupProxy.h"

#include "ColumnSummary.h"
#include "DataTableModel.h"
#include "GridFilterProxy.h"

#include <algorithm>

GridGroupProxy::GridGroupProxy(GridFilterProxy *source, QObject *parent)
    : FlatProxyModel(parent)
    , m_source(source)
    , m_model(source->tableModel()) {
    QAbstractProxyModel::setSourceModel(source);
    // Signals are connected before the first build.
    connectSource();
    rebuildGroups();
}

void GridGroupProxy::connectSource() {
    const auto about = [this] { sourceAboutToChange(); };
    const auto done = [this] { sourceChanged(); };
    connect(m_source, &QAbstractItemModel::modelAboutToBeReset, this, about);
    connect(m_source, &QAbstractItemModel::modelReset, this, done);
    connect(m_source, &QAbstractItemModel::layoutAboutToBeChanged, this, about);
    connect(m_source, &QAbstractItemModel::layoutChanged, this, done);
    connect(m_source, &QAbstractItemModel::rowsAboutToBeInserted, this, about);
    connect(m_source, &QAbstractItemModel::rowsInserted, this, done);
    connect(m_source, &QAbstractItemModel::rowsAboutToBeRemoved, this, about);
    connect(m_source, &QAbstractItemModel::rowsRemoved, this, done);
    connect(m_source, &QAbstractItemModel::columnsAboutToBeInserted, this, about);
    connect(m_source, &QAbstractItemModel::columnsInserted, this, done);
    connect(m_source, &QAbstractItemModel::columnsAboutToBeRemoved, this, about);
    connect(m_source, &QAbstractItemModel::columnsRemoved, this, done);
    // dataChanged has no about-to signal, so both halves run together. Even a single-cell edit
    // resets the proxy, because the edit can move a row to another group or change a summary.
    connect(m_source, &QAbstractItemModel::dataChanged, this, [this] {
        sourceAboutToChange();
        sourceChanged();
    });
    connect(m_source, &QAbstractItemModel::headerDataChanged, this,
            &QAbstractItemModel::headerDataChanged);
}

void GridGroupProxy::sourceAboutToChange() {
    // A second about-to before a done does not open a nested reset. The first done closes the only
    // one.
    if (m_resetting)
        return;
    m_resetting = true;
    beginResetModel();
}

void GridGroupProxy::sourceChanged() {
    // A done with no open reset does nothing, so the second done of a nested pair is ignored.
    if (!m_resetting)
        return;
    rebuildGroups();
    m_resetting = false;
    endResetModel();
}

void GridGroupProxy::setGroupColumn(int col) {
    beginResetModel();
    m_groupColumn = col;
    // Collapsed keys are dropped because they belong to the old column's values. -1 turns grouping
    // off.
    m_collapsed.clear();
    rebuildGroups();
    endResetModel();
}

int GridGroupProxy::groupHeaderRow(int group) const {
    const auto it = std::find_if(m_rows.cbegin(), m_rows.cend(), [group](const Row &row) {
        return row.kind == GridRowKind::GroupHeader && row.group == group;
    });
    // Linear search. Returns -1 if the group has no header row.
    return it == m_rows.cend() ? -1 : int(it - m_rows.cbegin());
}

QString GridGroupProxy::groupFooterText(int group, int col) const {
    return m_groups.at(size_t(group)).footer.value(col);
}

bool GridGroupProxy::isGroupExpanded(int group) const {
    return !m_collapsed.contains(m_groups.at(size_t(group)).key);
}

void GridGroupProxy::setGroupExpanded(int group, bool expanded) {
    if (isGroupExpanded(group) == expanded)
        return;
    // A group's data rows follow its header. For example, a header at row 4 with groupSize 3 gives
    // rows 5 to 7, and the footer row comes after them.
    const int first = groupHeaderRow(group) + 1;
    const int last = first + groupSize(group) - 1;
    const QString &key = m_groups.at(size_t(group)).key;
    // begin* is called before m_collapsed changes, as the model contract needs the notice to come
    // before the rows move.
    if (expanded) {
        beginInsertRows(QModelIndex(), first, last);
        m_collapsed.remove(key);
        rebuildRows();
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), first, last);
        m_collapsed.insert(key);
        rebuildRows();
        endRemoveRows();
    }
}

void GridGroupProxy::setAllGroupsExpanded(bool expanded) {
    // A reset, because every group may change at once.
    beginResetModel();
    m_collapsed.clear();
    if (!expanded) {
        for (const Group &group : m_groups)
            m_collapsed.insert(group.key);
    }
    rebuildRows();
    endResetModel();
}

void GridGroupProxy::rebuildGroups() {
    m_groups.clear();
    if (m_groupColumn >= 0) {
        // byKey maps a value key to its group's index. Groups start in first-seen order, and the
        // rows inside a group keep the filter proxy's order.
        QHash<QString, size_t> byKey;
        const int count = m_source->rowCount();
        for (int r = 0; r < count; ++r) {
            const int tableRow = m_source->mapToSource(m_source->index(r, 0)).row();
            const QString key = m_model->valueKey(tableRow, m_groupColumn);
            auto it = byKey.constFind(key);
            if (it == byKey.cend()) {
                it = byKey.insert(key, m_groups.size());
                // The empty parts are the title, the two row lists and the footer. They are filled
                // below.
                m_groups.push_back({key, {}, {}, {}, {}});
            }
            Group &group = m_groups[it.value()];
            group.sourceRows.push_back(r);
            group.tableRows.push_back(tableRow);
        }
        // Groups are compared by their first rows in the grouping column. stable_sort keeps
        // first-seen order when two groups compare equal.
        std::stable_sort(m_groups.begin(), m_groups.end(), [this](const Group &a, const Group &b) {
            return m_model->compare(a.tableRows.front(), b.tableRows.front(), m_groupColumn) < 0;
        });
        const QString caption = m_model->gridColumn(m_groupColumn).headerCaption();
        for (Group &group : m_groups) {
            // The title is the column caption, " : ", then the display text of the group's first
            // row.
            group.title = caption + QStringLiteral(" : ")
                          + m_model->displayText(group.tableRows.front(), m_groupColumn);
            for (int c = 0; c < m_model->columnCount(); ++c) {
                const GridSummary kind = m_model->gridColumn(c).groupSummary;
                // Only columns with a group summary get footer text. ColumnSummary works it out
                // over the group's table rows.
                if (kind != GridSummary::None)
                    group.footer.insert(c, ColumnSummary::text(*m_model, c, kind, group.tableRows));
            }
        }
    }
    rebuildRows();
}

void GridGroupProxy::rebuildRows() {
    m_rows.clear();
    // Each filter proxy row starts at -1. Rows in collapsed groups stay at -1.
    m_fromSource.assign(size_t(m_source->rowCount()), -1);
    const auto addData = [this](int group, int source) {
        m_fromSource[size_t(source)] = int(m_rows.size());
        m_rows.push_back({GridRowKind::Data, group, source});
    };
    // Without grouping, each filter proxy row becomes one data row with group -1.
    if (m_groupColumn < 0) {
        for (int r = 0; r < m_source->rowCount(); ++r)
            addData(-1, r);
        return;
    }
    // Footer rows are added only when some column has a group summary. Otherwise a group is just a
    // header and its rows.
    const bool footer = hasGroupFooter();
    for (size_t g = 0; g < m_groups.size(); ++g) {
        const Group &group = m_groups[g];
        m_rows.push_back({GridRowKind::GroupHeader, int(g), -1});
        if (!m_collapsed.contains(group.key)) {
            for (const int source : group.sourceRows)
                addData(int(g), source);
        }
        if (footer)
            m_rows.push_back({GridRowKind::GroupFooter, int(g), -1});
    }
}

bool GridGroupProxy::hasGroupFooter() const {
    const QList<GridColumn> &columns = m_model->gridColumns();
    return std::any_of(columns.cbegin(), columns.cend(), [](const GridColumn &column) {
        return column.groupSummary != GridSummary::None;
    });
}

int GridGroupProxy::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

bool GridGroupProxy::hasChildren(const QModelIndex &parent) const {
    return !parent.isValid() && !m_rows.empty();
}

QModelIndex GridGroupProxy::mapToSource(const QModelIndex &proxyIndex) const {
    if (!proxyIndex.isValid())
        return QModelIndex();
    const Row &row = m_rows.at(size_t(proxyIndex.row()));
    // Group rows have no source index.
    return row.source < 0 ? QModelIndex() : m_source->index(row.source, proxyIndex.column());
}

QModelIndex GridGroupProxy::mapFromSource(const QModelIndex &sourceIndex) const {
    // The size check keeps a source row that lies beyond the current map from being read.
    if (!sourceIndex.isValid() || size_t(sourceIndex.row()) >= m_fromSource.size())
        return QModelIndex();
    const int row = m_fromSource[size_t(sourceIndex.row())];
    return row < 0 ? QModelIndex() : index(row, sourceIndex.column());
}

QVariant GridGroupProxy::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    const Row &row = m_rows.at(size_t(index.row()));
    if (row.kind == GridRowKind::Data)
        return m_source->data(mapToSource(index), role);
    return groupRowData(row, index.column(), role);
}

QVariant GridGroupProxy::groupRowData(const Row &row, int column, int role) const {
    const Group &group = m_groups.at(size_t(row.group));
    switch (role) {
    case DataTableModel::RowKindRole:
        // Lets callers tell group header and footer rows apart from data rows.
        return int(row.kind);
    case Qt::DisplayRole:
        // The header shows the title in every column. The footer shows each column's summary, or
        // empty text where there is none.
        return row.kind == GridRowKind::GroupHeader ? group.title : group.footer.value(column);
    case Qt::TextAlignmentRole:
        if (row.kind == GridRowKind::GroupHeader)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        // Footer cells take the alignment the table gives the group's first row in that column, so
        // summaries line up with the values above them.
        return m_model->data(m_model->index(group.tableRows.front(), column), role);
    default:
        return QVariant();
    }
}

QMap<int, QVariant> GridGroupProxy::itemData(const QModelIndex &index) const {
    // The plain model version collects each role through data(), so group rows answer through
    // groupRowData instead of needing a source index.
    return QAbstractItemModel::itemData(index);
}

QVariant GridGroupProxy::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers are empty. Table row headers have no meaning for group rows.
    if (orientation != Qt::Horizontal)
        return QVariant();
    return m_source->headerData(section, orientation, role);
}

Qt::ItemFlags GridGroupProxy::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every row, group rows included, is enabled and selectable but not editable.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
