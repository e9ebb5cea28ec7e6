#pragma once

#include "FlatProxyModel.h"
#include "GridRowKind.h"

#include <QHash>
#include <QSet>

#include <vector>

class DataTableModel;
class GridFilterProxy;

// Groups the sorted and filtered rows by one column: every group gets a header row, its
// data rows (while expanded) and a footer row with the group summaries of the columns.
// Groups follow the grouping value ascending; rows inside a group keep the view's order.
class GridGroupProxy : public FlatProxyModel {
    Q_OBJECT
public:
    explicit GridGroupProxy(GridFilterProxy *source, QObject *parent = nullptr);

    void setGroupColumn(int col);
    int groupColumn() const { return m_groupColumn; }

    int groupCount() const { return int(m_groups.size()); }
    int groupOfRow(int row) const { return m_rows.at(size_t(row)).group; }
    GridRowKind rowKind(int row) const { return m_rows.at(size_t(row)).kind; }
    int groupHeaderRow(int group) const;
    QString groupTitle(int group) const { return m_groups.at(size_t(group)).title; }
    int groupSize(int group) const { return int(m_groups.at(size_t(group)).tableRows.size()); }
    QString groupFooterText(int group, int col) const;
    bool isGroupExpanded(int group) const;
    void setGroupExpanded(int group, bool expanded);
    void setAllGroupsExpanded(bool expanded);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QMap<int, QVariant> itemData(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Group {
        QString key;
        QString title;
        std::vector<int> sourceRows; // rows of the filter proxy
        std::vector<int> tableRows;
        QHash<int, QString> footer; // column → summary text
    };
    struct Row {
        GridRowKind kind;
        int group;
        int source; // row of the filter proxy; -1 for group rows
    };

    void connectSource();
    void sourceAboutToChange();
    void sourceChanged();
    void rebuildGroups();
    void rebuildRows();
    bool hasGroupFooter() const;
    QVariant groupRowData(const Row &row, int column, int role) const;

    GridFilterProxy *m_source;
    DataTableModel *m_model;
    int m_groupColumn = -1;
    bool m_resetting = false;
    std::vector<Group> m_groups;
    std::vector<Row> m_rows;
    std::vector<int> m_fromSource; // filter proxy row → row here, -1 while collapsed
    QSet<QString> m_collapsed;     // keys of collapsed groups
};
