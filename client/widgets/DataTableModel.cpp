/*
 * Presents one DataTable through the page's GridColumn list as a flat Qt table model. setColumns
 * resolves each column's field name to a table field index once, and every accessor goes through
 * fieldOf, where -1 marks an unbound column that reads as null, empty text and 0. setTable rebinds
 * the table, takes the default locale and a collator built from it, then resets through
 * setColumns, so formatting and text order follow the locale current at bind time. data() serves
 * formatted text, raw values, icons, check states and alignment, while compare and sortRows order
 * rows by raw value with nulls first.
 */
#include "DataTableModel.h"

#include "DataTable.h"
#include "DayCount.h"
#include "FormatFloat.h"
#include "GridRowKind.h"

#include <algorithm>
#include <optional>

namespace {
// Uses operator< alone and returns -1, 0 or 1; with bools false orders first, so threeWay(!nullA,
// !nullB) puts a null before a value.
template <typename T> int threeWay(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}
} // namespace

DataTableModel::DataTableModel(QObject *parent)
    : QAbstractTableModel(parent) {}

void DataTableModel::setColumns(const QList<GridColumn> &columns) {
    beginResetModel();
    m_columns = columns;
    // m_fields runs parallel to m_columns with one table field per column, -1 where the column has
    // no field or no table is bound; fieldOf reads it with at(), so an out-of-range column throws.
    m_fields.assign(size_t(m_columns.size()), -1);
    for (int c = 0; c < m_columns.size(); ++c)
        m_fields[size_t(c)] = m_table && !m_columns.at(c).field.isEmpty()
                                  ? m_table->columnIndex(m_columns.at(c).field)
                                  : -1;
    endResetModel();
}

void DataTableModel::setTable(const DataTable *table) {
    m_table = table;
    // Locale and collator are taken afresh at each bind; with numeric mode off, digits compare
    // character by character, so "10" sorts before "9".
    m_locale = QLocale();
    m_collator = QCollator(m_locale);
    m_collator.setNumericMode(false);
    // Re-resolves the same columns against the new table and resets the model, so views drop the
    // old table's rows.
    setColumns(m_columns);
}

int DataTableModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() || !m_table ? 0 : m_table->rowCount();
}

int DataTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DataTableModel::data(const QModelIndex &index, int role) const {
    // Rejects indexes of other models or out of range before m_columns.at(col) is reached.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    const int row = index.row();
    const int col = index.column();
    const GridColumn &column = m_columns.at(col);
    switch (role) {
    case Qt::DisplayRole:
        // Check-box and icon columns return no text, so only the box or picture is drawn.
        if (column.checkBox || column.hasImages())
            return QVariant();
        return displayText(row, col);
    case RawValueRole: {
        const int field = fieldOf(col);
        return field < 0 ? QVariant() : m_table->value(row, field);
    }
    case Qt::DecorationRole: {
        const int image = imageIndex(row, col);
        return image < 0 ? QVariant() : QVariant(column.images.at(image));
    }
    case Qt::CheckStateRole:
        if (!column.checkBox)
            return QVariant();
        // Only a value of exactly 1 ticks the box; 0, 2 or an unbound column, where number() gives
        // 0, stay unchecked.
        return number(row, col) == 1 ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole: {
        // An explicit column alignment wins; otherwise numbers go right and text, dates and
        // booleans left, always centred vertically.
        const Qt::Alignment horizontal =
            column.alignment.value_or(isNumeric(col) ? Qt::AlignRight : Qt::AlignLeft);
        return int(horizontal | Qt::AlignVCenter);
    }
    case RowKindRole:
        return int(GridRowKind::Data);
    default:
        return QVariant();
    }
}

QVariant DataTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= m_columns.size())
        return QVariant();
    return m_columns.at(section).headerCaption();
}

Qt::ItemFlags DataTableModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

bool DataTableModel::isNull(int row, int col) const {
    const int field = fieldOf(col);
    return field < 0 || m_table->isNull(row, field);
}

QString DataTableModel::displayText(int row, int col) const {
    const int field = fieldOf(col);
    if (field < 0 || m_table->isNull(row, field))
        return QString();
    return formatValue(row, field);
}

QString DataTableModel::valueKey(int row, int col) const {
    const int field = fieldOf(col);
    return field < 0 ? QString() : m_table->text(row, field);
}

double DataTableModel::number(int row, int col) const {
    const int field = fieldOf(col);
    return field < 0 ? 0 : m_table->real(row, field);
}

bool DataTableModel::isNumeric(int col) const {
    const int field = fieldOf(col);
    if (field < 0)
        return false;
    const DbxType type = typeOf(col);
    const StorageKind kind = storageKindOf(type);
    return (kind == StorageKind::Integer || kind == StorageKind::Real) && !isDateType(type)
           && type != DbxType::Boolean;
}

bool DataTableModel::isDate(int col) const {
    const int field = fieldOf(col);
    return field >= 0 && isDateType(typeOf(col));
}

int DataTableModel::imageIndex(int row, int col) const {
    const GridColumn &column = m_columns.at(col);
    // The icon map is keyed by the value's text form; a value missing from the map, or one mapping
    // past the end of images, gives -1.
    if (!column.hasImages() || isNull(row, col))
        return -1;
    const int image = column.imageByValue.value(valueKey(row, col), -1);
    return image < column.images.size() ? image : -1;
}

int DataTableModel::compare(int rowA, int rowB, int col) const {
    const int field = fieldOf(col);
    if (field < 0)
        return 0;
    const bool nullA = m_table->isNull(rowA, field);
    const bool nullB = m_table->isNull(rowB, field);
    if (nullA || nullB)
        return threeWay(!nullA, !nullB);
    switch (storageKindOf(typeOf(col))) {
    case StorageKind::Integer:
        return threeWay(m_table->integer(rowA, field), m_table->integer(rowB, field));
    case StorageKind::Real:
        return threeWay(m_table->real(rowA, field), m_table->real(rowB, field));
    case StorageKind::Text:
        return m_collator.compare(m_table->text(rowA, field), m_table->text(rowB, field));
    // Byte values compare equal, so they keep their incoming order under a stable sort.
    case StorageKind::Bytes:
        break;
    }
    return 0;
}

void DataTableModel::sortRows(std::vector<int> &rows, int col, Qt::SortOrder order) const {
    const int field = fieldOf(col);
    if (field < 0 || rows.size() < 2)
        return;
    const bool descending = order == Qt::DescendingOrder;
    // Non-text values compare cheaply, so compare() is called directly; descending flips the test
    // instead of reversing, so equal rows keep their order and nulls end up last.
    if (storageKindOf(typeOf(col)) != StorageKind::Text) {
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            const int c = compare(a, b, col);
            return descending ? c > 0 : c < 0;
        });
        return;
    }
    // Nulls sort before every text, as in compare().
    struct Key {
        int row;
        std::optional<QCollatorSortKey> key;
    };
    // Each text becomes a collation key once per row instead of once per comparison; e.g. rows
    // [3,1,2] holding "b", null, "a" sort ascending to [1,2,3].
    std::vector<Key> keys;
    keys.reserve(rows.size());
    for (const int row : rows) {
        if (m_table->isNull(row, field))
            keys.push_back({row, std::nullopt});
        else
            keys.push_back({row, m_collator.sortKey(m_table->text(row, field))});
    }
    const auto threeWayKey = [](const Key &a, const Key &b) {
        if (!a.key || !b.key)
            return threeWay(bool(a.key), bool(b.key));
        return a.key->compare(*b.key);
    };
    std::stable_sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) {
        const int c = threeWayKey(a, b);
        return descending ? c > 0 : c < 0;
    });
    for (size_t i = 0; i < keys.size(); ++i)
        rows[i] = keys[i].row;
}

QString DataTableModel::formatNumber(int col, double value) const {
    return formatReal(fieldOf(col), value);
}

QString DataTableModel::formatReal(int field, double value) const {
    const QString pattern = field < 0 ? QString() : m_table->column(field).displayFormat;
    if (!pattern.isEmpty())
        return formatFloat(pattern, value, m_locale);
    // Without a display pattern, prints up to 15 significant digits and no group separators, so
    // 0.1 + 0.2 shows as 0.3 and 1234567.5 keeps every digit.
    QLocale plain = m_locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'g', 15);
}

DbxType DataTableModel::typeOf(int col) const {
    return m_table->column(fieldOf(col)).type;
}

QString DataTableModel::formatValue(int row, int field) const {
    const DataColumn &column = m_table->column(field);
    switch (column.type) {
    // Dates and times are held as day counts in the real value and converted back before
    // formatting.
    case DbxType::Date:
        return m_locale.toString(dateFromDayCount(m_table->real(row, field)), QLocale::ShortFormat);
    case DbxType::Time:
        // Times use a fixed 24-hour form, dates the locale's short format; date-times join both.
        return timeFromDayCount(m_table->real(row, field)).toString(QStringLiteral("HH:mm:ss"));
    case DbxType::DateTime:
    case DbxType::TimeStamp:
        return m_locale.toString(dateTimeFromDayCount(m_table->real(row, field)),
                                 m_locale.dateFormat(QLocale::ShortFormat)
                                     + QStringLiteral(" HH:mm:ss"));
    case DbxType::Boolean:
        // Booleans show the fixed words True and False, whatever the locale.
        return m_table->integer(row, field) != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case DbxType::Blob:
    case DbxType::BinaryBlob:
        return QString();
    default:
        break;
    }
    switch (storageKindOf(column.type)) {
    case StorageKind::Integer:
        // An integer without a pattern prints plainly, ungrouped; with one it falls through to
        // formatReal via its real value.
        if (column.displayFormat.isEmpty())
            return QString::number(m_table->integer(row, field));
        break;
    case StorageKind::Real:
        break;
    case StorageKind::Text:
    case StorageKind::Bytes:
        return m_table->text(row, field);
    }
    return formatReal(field, m_table->real(row, field));
}
