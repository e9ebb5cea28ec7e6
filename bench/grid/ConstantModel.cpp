/*
 * A table model with m_rows × m_columns cells, each showing the same right-aligned text and no
 * other roles. setRowCount changes the size only through a full model reset, so a view redraws
 * from nothing.
 */
#include "ConstantModel.h"

ConstantModel::ConstantModel(int columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_columns(columns)
    , m_text(QStringLiteral("2.841,47"))
{
}

void ConstantModel::setRowCount(int rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int ConstantModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ConstantModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant ConstantModel::data(const QModelIndex &, int role) const
{
    if (role == Qt::DisplayRole)
        return m_text;
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}
