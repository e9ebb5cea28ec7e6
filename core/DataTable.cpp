/*
 * Stores a table column by column. Each column has a storage kind derived from its DbxType, a null
 * flag per row and one typed vector: spans into a shared UTF-8 buffer, 64-bit integers, doubles or
 * byte arrays. appendRow adds a row whose cells are all null, and the typed setters fill cells,
 * converting each value to the column's kind; the getters convert back. Real columns of date and
 * time types go through the day count helpers. Two free functions at the end set display formats
 * for float fields and look for a row marked in a SEC column.
 */
#include "DataTable.h"

#include "DayCount.h"

namespace {
const QString floatFormat = QStringLiteral("#,###,##0.00");
} // namespace

DataTable::DataTable(const QList<DataColumn> &columns)
    : m_columns(columns) {
    // There is one store per column, in column order, and a column has the same index in m_columns
    // and in m_stores.
    m_stores.resize(size_t(m_columns.size()));
    for (int c = 0; c < columnCount(); ++c) {
        m_stores[size_t(c)].kind = storageKindOf(m_columns.at(c).type);
        // Names are keyed in lower case and columnIndex lowers its argument too, so "sec" finds a
        // column named "SEC".
        m_index.insert(m_columns.at(c).name.toLower(), c);
    }
}

int DataTable::columnIndex(QStringView name) const {
    return m_index.value(name.toString().toLower(), -1);
}

void DataTable::setDisplayFormat(int col, const QString &format) {
    m_columns[col].displayFormat = format;
}

// A text cell is a span into the column's single UTF-8 buffer and is decoded again on each read.
QString DataTable::ColumnStore::textAt(int row) const {
    const TextSpan span = texts[size_t(row)];
    return QString::fromUtf8(utf8.constData() + span.start, span.size);
}

void DataTable::reserve(int rows) {
    for (ColumnStore &s : m_stores) {
        s.nulls.reserve(size_t(rows));
        switch (s.kind) {
        case StorageKind::Text:
            s.texts.reserve(size_t(rows));
            break;
        case StorageKind::Integer:
            s.integers.reserve(size_t(rows));
            break;
        case StorageKind::Real:
            s.reals.reserve(size_t(rows));
            break;
        case StorageKind::Bytes:
            s.bytes.reserve(rows);
            break;
        }
    }
}

void DataTable::appendRow() {
    for (ColumnStore &s : m_stores) {
        // Every store gets a null flag and a placeholder value, which keeps each store as long as
        // m_rowCount.
        s.nulls.push_back(true);
        switch (s.kind) {
        case StorageKind::Text:
            s.texts.emplace_back();
            break;
        case StorageKind::Integer:
            s.integers.push_back(0);
            break;
        case StorageKind::Real:
            s.reals.push_back(0);
            break;
        case StorageKind::Bytes:
            s.bytes.append(QByteArray());
            break;
        }
    }
    ++m_rowCount;
}

DataTable DataTable::fromColumnStores(const QList<DataColumn> &columns,
                                      std::vector<ColumnStore> stores) {
    Q_ASSERT(stores.size() == size_t(columns.size()));
    DataTable table(columns);
    table.m_stores = std::move(stores);
    table.m_rowCount = table.m_stores.empty() ? 0 : int(table.m_stores.front().nulls.size());
    return table;
}

// Keeps the columns, their kinds and the name index and drops only the cell data. Afterwards no
// row is current.
void DataTable::clear() {
    for (ColumnStore &s : m_stores) {
        s.nulls.clear();
        s.utf8.clear();
        s.texts.clear();
        s.integers.clear();
        s.reals.clear();
        s.bytes.clear();
    }
    m_rowCount = 0;
    m_currentRow = -1;
}

bool DataTable::isNull(int row, int col) const {
    return m_stores[size_t(col)].nulls[size_t(row)];
}

// Besides setting the flag, resets the value to its placeholder. integer and real do not look at
// the flag, so they read 0 from a null Integer or Real cell.
void DataTable::setNull(int row, int col) {
    ColumnStore &s = m_stores[size_t(col)];
    s.nulls[size_t(row)] = true;
    switch (s.kind) {
    case StorageKind::Text:
        s.texts[size_t(row)] = TextSpan();
        break;
    case StorageKind::Integer:
        s.integers[size_t(row)] = 0;
        break;
    case StorageKind::Real:
        s.reals[size_t(row)] = 0;
        break;
    case StorageKind::Bytes:
        s.bytes[row].clear();
        break;
    }
}

void DataTable::setText(int row, int col, const QString &value) {
    ColumnStore &s = m_stores[size_t(col)];
    switch (s.kind) {
    case StorageKind::Text: {
        const QByteArray utf8 = value.toUtf8();
        // New text is appended to the buffer and old bytes are never overwritten. Setting a cell
        // again only points its span at the new bytes, so the buffer shrinks only on clear.
        s.texts[size_t(row)] = {s.utf8.size(), utf8.size()};
        s.utf8 += utf8;
        break;
    }
    case StorageKind::Integer:
        // Integer and Real columns parse the text. Text that does not parse, such as "12.5" in an
        // Integer column, stores 0 and still marks the cell not null.
        s.integers[size_t(row)] = value.toLongLong();
        break;
    case StorageKind::Real:
        s.reals[size_t(row)] = value.toDouble();
        break;
    case StorageKind::Bytes:
        s.bytes[row] = value.toUtf8();
        break;
    }
    s.nulls[size_t(row)] = false;
}

void DataTable::setInteger(int row, int col, qint64 value) {
    ColumnStore &s = m_stores[size_t(col)];
    // Converts to the column's kind: a Real column takes the value as a double, and a Text or
    // Bytes column takes its decimal digits.
    switch (s.kind) {
    case StorageKind::Integer:
        s.integers[size_t(row)] = value;
        s.nulls[size_t(row)] = false;
        return;
    case StorageKind::Real:
        setReal(row, col, double(value));
        return;
    case StorageKind::Text:
    case StorageKind::Bytes:
        setText(row, col, QString::number(value));
        return;
    }
}

void DataTable::setReal(int row, int col, double value) {
    ColumnStore &s = m_stores[size_t(col)];
    switch (s.kind) {
    case StorageKind::Real:
        s.reals[size_t(row)] = value;
        s.nulls[size_t(row)] = false;
        return;
    case StorageKind::Integer:
        // An Integer column truncates toward zero, so 2.9 stores 2 and -2.9 stores -2.
        setInteger(row, col, qint64(value));
        return;
    case StorageKind::Text:
    case StorageKind::Bytes:
        // Writes 15 significant digits in the shorter of fixed or exponent form, so 0.1 is written
        // as 0.1.
        setText(row, col, QString::number(value, 'g', 15));
        return;
    }
}

void DataTable::setBytes(int row, int col, const QByteArray &value) {
    ColumnStore &s = m_stores[size_t(col)];
    // Outside a Bytes column the bytes are read as UTF-8 and stored through setText.
    if (s.kind != StorageKind::Bytes) {
        setText(row, col, QString::fromUtf8(value));
        return;
    }
    s.bytes[row] = value;
    s.nulls[size_t(row)] = false;
}

void DataTable::setValue(int row, int col, const QVariant &value) {
    if (!value.isValid() || value.isNull()) {
        setNull(row, col);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QDate:
        setReal(row, col, dayCountFromDate(value.toDate()));
        return;
    case QMetaType::QTime:
        setReal(row, col, dayCountFromTime(value.toTime()));
        return;
    case QMetaType::QDateTime:
        setReal(row, col, dayCountFromDateTime(value.toDateTime()));
        return;
    case QMetaType::QByteArray:
        setBytes(row, col, value.toByteArray());
        return;
    case QMetaType::QString:
        setText(row, col, value.toString());
        return;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        setInteger(row, col, value.toLongLong());
        return;
    default:
        setReal(row, col, value.toDouble());
        return;
    }
}

QByteArrayView DataTable::textUtf8(int row, int col) const {
    const ColumnStore &s = m_stores[size_t(col)];
    // Holds only for a Text column, and a null cell gives an empty view. The view points into the
    // column's buffer, which an append by setText on any row of that column can move, so it must
    // not be kept across such a call.
    Q_ASSERT(s.kind == StorageKind::Text);
    if (s.nulls[size_t(row)])
        return {};
    const TextSpan span = s.texts[size_t(row)];
    return QByteArrayView(s.utf8.constData() + span.start, span.size);
}

QString DataTable::text(int row, int col) const {
    const ColumnStore &s = m_stores[size_t(col)];
    // A null cell gives a null QString whatever the kind.
    if (s.nulls[size_t(row)])
        return QString();
    switch (s.kind) {
    case StorageKind::Text:
        return s.textAt(row);
    case StorageKind::Integer:
        return QString::number(s.integers[size_t(row)]);
    case StorageKind::Real:
        break;
    case StorageKind::Bytes:
        return QString::fromUtf8(s.bytes.at(row));
    }
    // Only Real columns reach this point. Date and time types are written in ISO 8601 and other
    // reals with 15 significant digits.
    switch (m_columns.at(col).type) {
    case DbxType::Date:
        return dateFromDayCount(s.reals[size_t(row)]).toString(Qt::ISODate);
    case DbxType::Time:
        return timeFromDayCount(s.reals[size_t(row)]).toString(Qt::ISODate);
    case DbxType::DateTime:
    case DbxType::TimeStamp:
        return dateTimeFromDayCount(s.reals[size_t(row)]).toString(Qt::ISODate);
    default:
        return QString::number(s.reals[size_t(row)], 'g', 15);
    }
}

qint64 DataTable::integer(int row, int col) const {
    const ColumnStore &s = m_stores[size_t(col)];
    // Does not look at the null flag. A Bytes column always gives 0, a Real value is truncated
    // toward zero, and text is parsed, giving 0 when it is not a number.
    switch (s.kind) {
    case StorageKind::Integer:
        return s.integers[size_t(row)];
    case StorageKind::Real:
        return qint64(s.reals[size_t(row)]);
    case StorageKind::Text:
        return s.textAt(row).toLongLong();
    case StorageKind::Bytes:
        break;
    }
    return 0;
}

double DataTable::real(int row, int col) const {
    const ColumnStore &s = m_stores[size_t(col)];
    switch (s.kind) {
    case StorageKind::Real:
        return s.reals[size_t(row)];
    case StorageKind::Integer:
        return double(s.integers[size_t(row)]);
    case StorageKind::Text:
        return s.textAt(row).toDouble();
    case StorageKind::Bytes:
        break;
    }
    return 0;
}

QByteArray DataTable::bytes(int row, int col) const {
    const ColumnStore &s = m_stores[size_t(col)];
    // A non-Bytes column goes through text, so a null cell gives empty bytes and a Date column
    // gives its ISO text as UTF-8.
    return s.kind == StorageKind::Bytes ? s.bytes.at(row) : text(row, col).toUtf8();
}

QVariant DataTable::value(int row, int col) const {
    const ColumnStore &s = m_stores[size_t(col)];
    // A null cell gives an invalid QVariant.
    if (s.nulls[size_t(row)])
        return QVariant();
    // The declared type shapes the variant: Boolean in an Integer column becomes a bool, and date
    // and time types in a Real column become QDate, QTime or QDateTime.
    const DbxType type = m_columns.at(col).type;
    switch (s.kind) {
    case StorageKind::Text:
        return s.textAt(row);
    case StorageKind::Integer:
        if (type == DbxType::Boolean)
            return s.integers[size_t(row)] != 0;
        return s.integers[size_t(row)];
    case StorageKind::Bytes:
        return s.bytes.at(row);
    case StorageKind::Real:
        break;
    }
    const double v = s.reals[size_t(row)];
    switch (type) {
    case DbxType::Date:
        return dateFromDayCount(v);
    case DbxType::Time:
        return timeFromDayCount(v);
    case DbxType::DateTime:
    case DbxType::TimeStamp:
        return dateTimeFromDayCount(v);
    default:
        return v;
    }
}

QVariant DataTable::value(int row, QStringView field) const {
    const int col = columnIndex(field);
    // An unknown field name gives an invalid QVariant, the same as a null cell.
    return col < 0 ? QVariant() : value(row, col);
}

// Gives floatFormat to each column that isFloatField reports; other columns keep their format.
void SayiAlanlariBicimle(DataTable &table) {
    for (int c = 0; c < table.columnCount(); ++c) {
        if (table.isFloatField(c))
            table.setDisplayFormat(c, floatFormat);
    }
}

// Leaves the first row whose SEC cell is not null and holds exactly 1 as the current row. When no
// row matches, or the table has no SEC column, the current row is rowCount, one past the last;
// with no rows it is -1.
bool SeciliSatirVarMi(DataTable &table) {
    const int sec = table.columnIndex(u"SEC");
    if (table.rowCount() == 0 || sec < 0) {
        table.setCurrentRow(table.rowCount() == 0 ? -1 : table.rowCount());
        return false;
    }
    for (int r = 0; r < table.rowCount(); ++r) {
        table.setCurrentRow(r);
        // real parses a Text cell, so "1" and "1.0" both match, and it turns an Integer 1 into
        // 1.0.
        if (!table.isNull(r, sec) && table.real(r, sec) == 1)
            return true;
    }
    table.setCurrentRow(table.rowCount());
    return false;
}
