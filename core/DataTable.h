#pragma once

#include "DbxType.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <vector>

struct DataColumn {
    QString name;
    DbxType type = DbxType::WideString;
    int size = 0;
    bool nullable = true;
    // Pattern such as "#,###,##0.00"; empty means the type's plain form.
    QString displayFormat;
};

// In-memory table of one server answer: typed columns, rows, a display format per
// column and a current row. Values live column by column in typed storage so that
// large answers load and sort without a QVariant per cell.
//
// Value forms by storage: Text → QString; Integer (Boolean, Int16/32/64) → qint64
// (Boolean as 0/1); Real (Double, Currency, Bcd, Date, Time, DateTime, TimeStamp) →
// double, dates as day counts since 1899-12-30 with the time as fraction; Bytes → QByteArray.
class DataTable {
public:
    DataTable() = default;
    explicit DataTable(const QList<DataColumn> &columns);

    // Structure
    const QList<DataColumn> &columns() const { return m_columns; }
    const DataColumn &column(int col) const { return m_columns.at(col); }
    int columnCount() const { return int(m_columns.size()); }
    // Case-insensitive, as field look-ups by name are; -1 when there is no such column.
    int columnIndex(QStringView name) const;
    void setDisplayFormat(int col, const QString &format);
    // A plain floating-point field: Double only (not Currency or Bcd).
    bool isFloatField(int col) const { return m_columns.at(col).type == DbxType::Double; }

    // Rows
    int rowCount() const { return m_rowCount; }
    void appendRow(); // a row of nulls
    void clear();     // removes the rows, keeps the columns
    void reserve(int rows);

    bool isNull(int row, int col) const;
    void setNull(int row, int col);
    void setText(int row, int col, const QString &value);
    void setInteger(int row, int col, qint64 value);
    void setReal(int row, int col, double value);
    void setBytes(int row, int col, const QByteArray &value);
    // Converts from the QVariant to the column's storage; an invalid QVariant sets null.
    void setValue(int row, int col, const QVariant &value);

    // Typed reads; a null reads as 0, "" or empty bytes.
    QString text(int row, int col) const; // any column as text (numbers in C locale form)
    // A text column's value as stored, in UTF-8 (empty for null); valid until the table changes.
    QByteArrayView textUtf8(int row, int col) const;
    qint64 integer(int row, int col) const;
    double real(int row, int col) const; // any numeric, boolean or date column as double
    QByteArray bytes(int row, int col) const;
    // Value in its natural Qt form: QString, qint64, bool, double, QDate, QTime,
    // QDateTime, QByteArray; an invalid QVariant for null.
    QVariant value(int row, int col) const;
    // By field name; an invalid QVariant when there is no such column.
    QVariant value(int row, QStringView field) const;

    // Dataset cursor, as the client's list code walks it.
    int currentRow() const { return m_currentRow; }
    void setCurrentRow(int row) { m_currentRow = row; }

    // The values of one column in the storage of its kind (the other vectors stay empty).
    // Texts lie one after another in one UTF-8 buffer, so that a large answer loads without
    // an allocation per cell; a changed text is appended anew.
    struct TextSpan {
        qsizetype start = 0;
        qsizetype size = 0;
    };
    struct ColumnStore {
        StorageKind kind = StorageKind::Text;
        std::vector<qint64> integers;
        std::vector<double> reals;
        QByteArray utf8;
        std::vector<TextSpan> texts;
        QList<QByteArray> bytes;
        std::vector<bool> nulls; // one per row

        QString textAt(int row) const;
    };
    // A table made of whole columns at once, as decoders fill them: one store per column, of
    // the column's storage kind, all with the same number of rows.
    static DataTable fromColumnStores(const QList<DataColumn> &columns,
                                      std::vector<ColumnStore> stores);

private:
    QList<DataColumn> m_columns;
    std::vector<ColumnStore> m_stores;
    QHash<QString, int> m_index; // lower-case name → column
    int m_rowCount = 0;
    int m_currentRow = -1;
};

// Display format "#,###,##0.00" on every plain floating-point column (not Currency).
void SayiAlanlariBicimle(DataTable &table);
// True when some row has SEC = 1; the cursor stays on that row, else stands past the end.
bool SeciliSatirVarMi(DataTable &table);
