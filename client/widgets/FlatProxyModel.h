#pragma once

#include <QAbstractProxyModel>

// A proxy whose rows form one flat list without children and whose columns are its source's:
// what the grid's row proxies (filter and sort, grouping) have in common.
class FlatProxyModel : public QAbstractProxyModel {
    Q_OBJECT
public:
    using QAbstractProxyModel::QAbstractProxyModel;

    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
};
