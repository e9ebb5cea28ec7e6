/*
 * Every index gets an empty parent and any valid parent is refused, so rows exist only at top
 * level; columns mirror the source's.
 */
#include "FlatProxyModel.h"

QModelIndex FlatProxyModel::index(int row, int column, const QModelIndex &parent) const {
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex FlatProxyModel::parent(const QModelIndex &) const {
    return QModelIndex();
}

int FlatProxyModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : sourceModel()->columnCount();
}
