#pragma once

#include "GridColumn.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QLocale>

#include <vector>

class DataTable;
enum class DbxType : int;

// The grid columns of a page over one DataTable. Raw values travel in RawValueRole (for
// sorting, filters and sums); the display role carries only the formatted text.
class DataTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        RawValueRole = Qt::UserRole + 1,
        RowKindRole, // a GridRowKind; always Data here
    };

    explicit DataTableModel(QObject *parent = nullptr);

    void setColumns(const QList<GridColumn> &columns);
    const QList<GridColumn> &gridColumns() const { return m_columns; }
    const GridColumn &gridColumn(int col) const { return m_columns.at(col); }
    GridColumn &gridColumn(int col) { return m_columns[col]; }

    // Binds the table (nullptr shows nothing) and resolves the columns' fields in it.
    void setTable(const DataTable *table);
    const DataTable *table() const { return m_table; }
    int fieldOf(int col) const { return m_fields.at(size_t(col)); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    bool isNull(int row, int col) const;
    QString displayText(int row, int col) const;
    // The value as filters and icon maps key it: the table's plain text form.
    QString valueKey(int row, int col) const;
    double number(int row, int col) const;
    bool isNumeric(int col) const;
    bool isDate(int col) const;             // dates, times and timestamps
    int imageIndex(int row, int col) const; // -1 when the value has no picture
    // Orders two rows by one column's raw value, nulls first; text in the user's collation.
    int compare(int rowA, int rowB, int col) const;
    // Orders rows by one column as compare() does, stably; fast on large tables, since text
    // is compared by collation keys made once per row.
    void sortRows(std::vector<int> &rows, int col, Qt::SortOrder order) const;
    // Formats a number the way the column shows its values.
    QString formatNumber(int col, double value) const;

private:
    DbxType typeOf(int col) const;
    QString formatValue(int row, int field) const;
    QString formatReal(int field, double value) const;

    QList<GridColumn> m_columns;
    const DataTable *m_table = nullptr;
    std::vector<int> m_fields;
    QLocale m_locale;
    QCollator m_collator;
};
