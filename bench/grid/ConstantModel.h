#pragma once

#include <QAbstractTableModel>

// The cheapest model a view can show: the same short text in every cell.
class ConstantModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ConstantModel(int columns, QObject *parent = nullptr);

    void setRowCount(int rows);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    int m_rows = 0;
    int m_columns;
    QString m_text;
};
