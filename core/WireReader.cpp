/*
 * Decodes the wire's JSON messages with simdjson. Three factories parse a request body, a result
 * body or a bare array into a shared Impl holding the parser and the top-level values. Typed
 * accessors then check and convert one value by index, throwing WireError with the value's
 * position on any mismatch. Tables arrive column by column and are decoded into one store per
 * column. Objects become WireObjectData for later binding. The elements point into the parser's
 * memory, so the parser stays with the Impl for as long as any copy of the reader lives.
 */
#include "WireReader.h"

#include <simdjson.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

using simdjson::dom::element;
using simdjson::dom::element_type;

namespace {

// Parsers keep their buffers from one message to the next: setting up a fresh parser for
// a large answer costs more than parsing it. Each thread keeps a few.
class ParserPool {
public:
    // Reuses the parser this thread gave back most recently, or makes a fresh one when none is
    // idle.
    static std::unique_ptr<simdjson::dom::parser> take() {
        std::vector<std::unique_ptr<simdjson::dom::parser>> &idle = parsers();
        if (idle.empty())
            return std::make_unique<simdjson::dom::parser>();
        std::unique_ptr<simdjson::dom::parser> parser = std::move(idle.back());
        idle.pop_back();
        return parser;
    }

    static void give(std::unique_ptr<simdjson::dom::parser> parser) {
        std::vector<std::unique_ptr<simdjson::dom::parser>> &idle = parsers();
        // A thread keeps at most four idle parsers. One that has grown past 64 MiB is destroyed,
        // so that a single huge message does not hold that memory for good.
        if (idle.size() < maxIdle && parser->capacity() <= maxKeptCapacity)
            idle.push_back(std::move(parser));
    }

private:
    static constexpr size_t maxIdle = 4;
    static constexpr size_t maxKeptCapacity = 64 * 1024 * 1024;

    static std::vector<std::unique_ptr<simdjson::dom::parser>> &parsers() {
        // thread_local gives each thread its own idle list, so take and give need no lock.
        thread_local std::vector<std::unique_ptr<simdjson::dom::parser>> idle;
        return idle;
    }
};

} // namespace

// The parser is taken from the pool on construction and given back on destruction. values holds
// the top-level elements by index and is valid only while that parser is. WireReader shares one
// Impl through shared_ptr, so the parser goes back only when the last reader ends.
struct WireReader::Impl {
    std::unique_ptr<simdjson::dom::parser> parser = ParserPool::take();
    std::vector<element> values;

    Impl() = default;
    Impl(const Impl &) = delete;
    Impl &operator=(const Impl &) = delete;
    ~Impl() { ParserPool::give(std::move(parser)); }
};

namespace wiredetail {
// The text names the field, then the type name, then what was expected. For example: "field
// FSiraNo of mobilstokunit.TAcilisEkran: expected a number".
void fieldError(const char *type, const QByteArray &field, const char *expected) {
    throw WireError(
        QStringLiteral("field %1 of %2: expected %3")
            .arg(QString::fromUtf8(field), QLatin1String(type), QLatin1String(expected)));
}
} // namespace wiredetail

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Positions in messages count from 1: index 0 is "value 1".
QString where(int i) {
    return QStringLiteral("value %1").arg(i + 1);
}

// Marked noreturn, so readField may end with this call and no return after it.
[[noreturn]] void expected(const QString &place, const char *what) {
    throw WireError(QStringLiteral("%1: expected %2").arg(place, QLatin1String(what)));
}

// The element refers into the parser's memory, so it is usable only until that parser parses
// again.
element parseDocument(simdjson::dom::parser &parser, const QByteArray &json) {
    element doc;
    const auto error = parser.parse(json.constData(), size_t(json.size())).get(doc);
    if (error)
        throw WireError(QStringLiteral("malformed JSON: %1")
                            .arg(QLatin1String(simdjson::error_message(error))));
    return doc;
}

bool isNumber(element e) {
    const element_type t = e.type();
    return t == element_type::INT64 || t == element_type::UINT64 || t == element_type::DOUBLE;
}

// Turns each of simdjson's three number kinds into a double. Integers beyond 2^53 lose low digits.
double numberOf(element e) {
    switch (e.type()) {
    case element_type::INT64:
        return double(int64_t(e));
    case element_type::UINT64:
        return double(uint64_t(e));
    default:
        return double(e);
    }
}

// An integral number within [lo, hi]; 5 and 5.0 both qualify.
bool integralValue(element e, qint64 lo, qint64 hi, qint64 &out) {
    switch (e.type()) {
    case element_type::INT64:
        out = int64_t(e);
        return out >= lo && out <= hi;
    case element_type::UINT64:
        return false; // above the Int64 range
    case element_type::DOUBLE: {
        const double d = double(e);
        // A double counts when it has no fraction and lies in range. 5.0 passes; 5.5 fails, and so
        // does 1e30 against an int range.
        if (d != std::trunc(d) || d < double(lo) || d > double(hi))
            return false;
        out = qint64(d);
        return true;
    }
    default:
        return false;
    }
}

// Reads exactly n decimal digits; any other character clears ok and gives 0. ok is only ever
// cleared, so several calls can share one flag that is checked once.
int digits(const char *p, int n, bool &ok) {
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9') {
            ok = false;
            return 0;
        }
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

constexpr double msPerDay = 86400000.0;

// "hh:nn:ss" with an optional ".ms" (ms as written, padded or not) → the day's fraction.
bool parseTime(std::string_view s, double &fraction) {
    // The fields sit at fixed positions: hours at 0, minutes at 3 and seconds at 6.
    if (s.size() < 8 || s[2] != ':' || s[5] != ':')
        return false;
    bool ok = true;
    const int h = digits(s.data(), 2, ok), m = digits(s.data() + 3, 2, ok),
              sec = digits(s.data() + 6, 2, ok);
    int ms = 0;
    if (s.size() > 8) {
        // A fraction needs the dot and one to three digits, so the text is 10 to 12 characters
        // long.
        if (s[8] != '.' || s.size() == 9 || s.size() > 12)
            return false;
        ms = digits(s.data() + 9, int(s.size() - 9), ok);
    }
    if (!ok || h > 23 || m > 59 || sec > 59)
        return false;
    // Example: "12:00:00.5" gives ms 5, not 500, so the result is 43200005 / 86400000, about
    // 0.50000006. The largest sum, 86399999, fits in an int.
    fraction = (((h * 60 + m) * 60 + sec) * 1000 + ms) / msPerDay;
    return true;
}

bool isLeapYear(int y) {
    return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

// Days from 1899-12-30 to a valid Gregorian date, by arithmetic: tables of thousands of
// dates decode without building a QDate for each.
qint64 dayCountOf(int y, int m, int d) {
    // Years are counted from March, so the leap day falls at a year's end: January and February
    // belong to the year before.
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // March is month 0 here. January, with m+9 = 10, starts (153·10+2)/5 = 306 days after 1 March.
    const int dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr qint64 unixEpochDayCount = 25569; // 1970-01-01
    // 146097 is the number of days in 400 Gregorian years. For 1970-01-01: y is 1969, era 4,
    // yearOfEra 369 and dayOfEra 135080. Then 4·146097 + 135080 − 719468 = 0, and adding 25569
    // gives 25569.
    return qint64(era) * 146097 + dayOfEra - 719468 + unixEpochDayCount;
}

// "YYYY-MM-DD", optionally followed by " hh:nn:ss[.ms]" (or "T" as separator).
bool parseDateTime(std::string_view s, double &days) {
    // The date fields sit at fixed positions: year at 0, month at 5 and day at 8.
    if (s.size() < 10 || s[4] != '-' || s[7] != '-')
        return false;
    bool ok = true;
    const int y = digits(s.data(), 4, ok), m = digits(s.data() + 5, 2, ok),
              d = digits(s.data() + 8, 2, ok);
    static constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Year 0 is refused. February gets its 29th day in a leap year through the bool added to 28.
    if (!ok || y == 0 || m < 1 || m > 12 || d < 1
        || d > monthDays[m - 1] + (m == 2 && isLeapYear(y)))
        return false;
    days = double(dayCountOf(y, m, d));
    if (s.size() == 10)
        return true;
    // Date and time are split by a blank or a 'T'. Whatever follows must be a full time.
    if (s[10] != ' ' && s[10] != 'T')
        return false;
    double fraction = 0;
    if (!parseTime(s.substr(11), fraction))
        return false;
    // The time is added as a fraction of a day, so "1970-01-01 12:00:00" gives 25569.5.
    days += fraction;
    return true;
}

QByteArray byteArrayOf(element e, const QString &place) {
    simdjson::dom::array array;
    if (e.get_array().get(array))
        expected(place, "an array of byte values");
    QByteArray bytes;
    bytes.reserve(qsizetype(array.size()));
    for (element b : array) {
        qint64 v = 0;
        if (!integralValue(b, 0, 255, v))
            expected(place, "byte values 0-255");
        bytes.append(char(v));
    }
    return bytes;
}

// Each column is described by an array. The name at index 0 and the type code at index 1 are
// required. The size at index 5 and nullable at index 8 are taken only when present and of the
// right kind; otherwise DataColumn's defaults stay.
QList<DataColumn> readColumns(simdjson::dom::array meta) {
    QList<DataColumn> columns;
    for (element m : meta) {
        simdjson::dom::array fields;
        // The position is counted before the append, so the first column reads as "table column
        // 1".
        const QString place = QStringLiteral("table column %1").arg(columns.size() + 1);
        if (m.get_array().get(fields) || fields.size() < 2)
            expected(place, "an array [name, type, ...]");
        DataColumn column;
        std::string_view name;
        if (fields.at(0).get_string().get(name))
            expected(place, "a name");
        column.name = fromView(name);
        qint64 code = 0;
        // A code outside 0 to 1000, or one isKnownDbxType does not know, is refused before the
        // cast to DbxType.
        if (!integralValue(fields.at(1), 0, 1000, code) || !isKnownDbxType(int(code)))
            throw WireError(QStringLiteral("table column %1: unknown type code").arg(column.name));
        column.type = DbxType(code);
        qint64 size = 0;
        if (fields.size() > 5
            && integralValue(fields.at(5), 0, std::numeric_limits<int>::max(), size))
            column.size = int(size);
        bool nullable = true;
        if (fields.size() > 8 && !fields.at(8).get_bool().get(nullable))
            column.nullable = nullable;
        columns.append(column);
    }
    return columns;
}

// Calls read(row, value) for every non-null value of a column's array and marks its row
// as not null.
template <class Read>
void forEachValue(simdjson::dom::array values, std::vector<bool> &nulls, Read &&read) {
    // row follows the array position, so nulls keeps the column's length and null entries stay
    // true.
    int row = 0;
    for (element v : values) {
        if (!v.is_null()) {
            read(row, v);
            nulls[size_t(row)] = false;
        }
        ++row;
    }
}

// The texts go into one buffer sized beforehand, so a column costs one allocation.
void readTexts(DataTable::ColumnStore &store, simdjson::dom::array values,
               const std::function<QString(int)> &place) {
    // The first pass sums the lengths of the string values. Non-strings add nothing here and are
    // refused in the second pass before anything is copied.
    qsizetype total = 0;
    for (element v : values) {
        std::string_view s;
        if (!v.get_string().get(s))
            total += qsizetype(s.size());
    }
    // Each row gets an offset and a length into the one utf8 buffer. Null rows keep their default
    // entry.
    store.texts.resize(store.nulls.size());
    store.utf8.resize(total);
    char *out = store.utf8.data();
    qsizetype used = 0;
    forEachValue(values, store.nulls, [&](int row, element v) {
        std::string_view s;
        if (v.get_string().get(s))
            expected(place(row), "a string");
        // The second pass copies exactly the strings the first pass counted, so the writes stay
        // within total.
        std::memcpy(out + used, s.data(), s.size());
        store.texts[size_t(row)] = {used, qsizetype(s.size())};
        used += qsizetype(s.size());
    });
}

void readIntegers(DataTable::ColumnStore &store, DbxType type, simdjson::dom::array values,
                  const std::function<QString(int)> &place) {
    store.integers.resize(store.nulls.size());
    // Boolean columns are stored as 0 or 1 in the integer store.
    if (type == DbxType::Boolean) {
        forEachValue(values, store.nulls, [&](int row, element v) {
            bool b = false;
            if (v.get_bool().get(b))
                expected(place(row), "true or false");
            store.integers[size_t(row)] = b;
        });
        return;
    }
    forEachValue(values, store.nulls, [&](int row, element v) {
        qint64 n = 0;
        // Any integral value in the 64-bit range is taken. A JSON number above it arrives as
        // UINT64 and fails.
        if (!integralValue(v, std::numeric_limits<qint64>::min(),
                           std::numeric_limits<qint64>::max(), n))
            expected(place(row), "an integer");
        store.integers[size_t(row)] = n;
    });
}

void readReals(DataTable::ColumnStore &store, DbxType type, simdjson::dom::array values,
               const std::function<QString(int)> &place) {
    store.reals.resize(store.nulls.size());
    // Real columns that are not dates take any JSON number.
    if (!isDateType(type)) {
        forEachValue(values, store.nulls, [&](int row, element v) {
            if (!isNumber(v))
                expected(place(row), "a number");
            store.reals[size_t(row)] = numberOf(v);
        });
        return;
    }
    // Date columns arrive as text and are stored as days since 1899-12-30, with the time as a
    // fraction. Time columns hold only that fraction.
    forEachValue(values, store.nulls, [&](int row, element v) {
        std::string_view s;
        double days = 0;
        if (v.get_string().get(s))
            expected(place(row), "a date text");
        if (type == DbxType::Time ? !parseTime(s, days) : !parseDateTime(s, days))
            expected(place(row), "a date as YYYY-MM-DD[ hh:nn:ss[.ms]]");
        store.reals[size_t(row)] = days;
    });
}

// One loop per kind of column, so that the per-value work is only the value's own.
DataTable::ColumnStore readColumnValues(const DataColumn &column, simdjson::dom::array values) {
    DataTable::ColumnStore store;
    store.kind = storageKindOf(column.type);
    // Every row starts null and the readers clear the flag for each value they store, so
    // nulls.size() is the column's row count.
    store.nulls.assign(values.size(), true);
    // The position text is formatted only when an error is thrown.
    const std::function<QString(int)> place = [&column](int row) {
        return QStringLiteral("table column %1, row %2").arg(column.name).arg(row + 1);
    };
    switch (store.kind) {
    case StorageKind::Text:
        readTexts(store, values, place);
        break;
    case StorageKind::Integer:
        readIntegers(store, column.type, values, place);
        break;
    case StorageKind::Real:
        readReals(store, column.type, values, place);
        break;
    case StorageKind::Bytes:
        // Each row of a Bytes column holds one QByteArray, decoded like a stream value.
        store.bytes.resize(qsizetype(values.size()));
        forEachValue(values, store.nulls,
                     [&](int row, element v) { store.bytes[row] = byteArrayOf(v, place(row)); });
        break;
    }
    return store;
}

// A table is an object. Its "table" array describes the columns, and each column's values sit
// under a key equal to the column's name.
DataTable readTable(element e, const QString &place) {
    simdjson::dom::object object;
    simdjson::dom::array meta;
    if (e.get_object().get(object) || object["table"].get_array().get(meta))
        expected(place, "a table {\"table\":[...], ...}");
    const QList<DataColumn> columns = readColumns(meta);
    std::vector<DataTable::ColumnStore> stores;
    stores.reserve(size_t(columns.size()));
    for (const DataColumn &column : columns) {
        const QByteArray name = column.name.toUtf8();
        simdjson::dom::array values;
        if (object.at_key(std::string_view(name.constData(), size_t(name.size())))
                .get_array()
                .get(values))
            throw WireError(QStringLiteral("table column %1: values missing").arg(column.name));
        // Every column must have as many values as the first, which fixes the table's row count.
        if (!stores.empty() && values.size() != stores.front().nulls.size())
            throw WireError(
                QStringLiteral("table column %1: %2 values where the first column has %3")
                    .arg(column.name)
                    .arg(values.size())
                    .arg(stores.front().nulls.size()));
        stores.push_back(readColumnValues(column, values));
    }
    return DataTable::fromColumnStores(columns, std::move(stores));
}

WireObjectData readObject(element e, const QString &place);

// Maps one JSON value to a WireFieldValue. Every kind of number becomes a double, and an array
// must hold objects. A lone nested object is refused.
WireFieldValue readField(element v, const QString &place) {
    switch (v.type()) {
    case element_type::NULL_VALUE:
        return std::monostate();
    case element_type::BOOL:
        return bool(v);
    case element_type::STRING:
        return fromView(std::string_view(v));
    case element_type::INT64:
    case element_type::UINT64:
    case element_type::DOUBLE:
        return numberOf(v);
    case element_type::ARRAY: {
        std::vector<WireObjectData> list;
        // Items of an array report the field's position, without their own index.
        for (element item : simdjson::dom::array(v))
            list.push_back(readObject(item, place));
        return list;
    }
    case element_type::OBJECT:
        break;
    }
    expected(place, "a string, number, boolean, null or array of objects");
}

// Requires both "type" as a string and "fields" as an object. Fields are kept in message order,
// and each nested position extends place, as in "value 1, field FEkranlar".
WireObjectData readObject(element e, const QString &place) {
    simdjson::dom::object object;
    std::string_view type;
    simdjson::dom::object fields;
    if (e.get_object().get(object))
        expected(place, "an object {\"type\":..,\"fields\":{..}}");
    if (object["type"].get_string().get(type))
        expected(place, "an object with a \"type\"");
    if (object["fields"].get_object().get(fields))
        expected(place, "an object with \"fields\"");
    WireObjectData data;
    data.type = QByteArray(type.data(), qsizetype(type.size()));
    for (auto [key, value] : fields) {
        const QString fieldPlace = place + QStringLiteral(", field ") + fromView(key);
        data.fields.emplace_back(QByteArray(key.data(), qsizetype(key.size())),
                                 readField(value, fieldPlace));
    }
    return data;
}

} // namespace

WireReader::WireReader(std::shared_ptr<const Impl> impl)
    : d(std::move(impl)) {}

// A blank body gives a reader with no values. A body that is exactly {"_parameters":[...]} gives
// the array's items as values. Any other JSON document becomes the single value at index 0.
WireReader WireReader::fromRequestBody(const QByteArray &body) {
    auto impl = std::make_shared<Impl>();
    if (body.trimmed().isEmpty())
        return WireReader(impl);
    const element doc = parseDocument(*impl->parser, body);
    simdjson::dom::object object;
    simdjson::dom::array parameters;
    if (!doc.get_object().get(object) && object.size() == 1
        && !object["_parameters"].get_array().get(parameters)) {
        for (element e : parameters)
            impl->values.push_back(e);
    } else {
        impl->values.push_back(doc);
    }
    return WireReader(impl);
}

// Only a document with a "result" array is accepted, and its items are the values. Anything else
// throws WireError.
WireReader WireReader::fromResultBody(const QByteArray &body) {
    auto impl = std::make_shared<Impl>();
    const element doc = parseDocument(*impl->parser, body);
    simdjson::dom::array result;
    if (doc["result"].get_array().get(result))
        throw WireError(QStringLiteral("expected a result body {\"result\":[...]}"));
    for (element e : result)
        impl->values.push_back(e);
    return WireReader(impl);
}

// The document must itself be an array, and its items become the values.
WireReader WireReader::fromArray(const QByteArray &json) {
    auto impl = std::make_shared<Impl>();
    const element doc = parseDocument(*impl->parser, json);
    simdjson::dom::array values;
    if (doc.get_array().get(values))
        throw WireError(QStringLiteral("expected an array of values"));
    for (element e : values)
        impl->values.push_back(e);
    return WireReader(impl);
}

// Uses its own parser, not the pool, and reports nothing for a body that is not JSON.
// "SessionExpired" is checked before "error", so a body with both keys reports the expired
// session, marked with true.
std::optional<WireReader::Fault> WireReader::fault(const QByteArray &body) {
    simdjson::dom::parser parser;
    element doc;
    if (parser.parse(body.constData(), size_t(body.size())).get(doc))
        return std::nullopt;
    std::string_view message;
    if (!doc["SessionExpired"].get_string().get(message))
        return Fault{true, fromView(message)};
    if (!doc["error"].get_string().get(message))
        return Fault{false, fromView(message)};
    return std::nullopt;
}

int WireReader::count() const {
    return int(d->values.size());
}

// An index out of range counts as null here, while the typed accessors throw for it.
bool WireReader::isNull(int i) const {
    return i < 0 || i >= count() || d->values[size_t(i)].is_null();
}

namespace {
// For example, asking for index 2 of two values throws "value 3 is missing: 2 value(s) given".
element valueAt(const std::vector<element> &values, int i) {
    if (i < 0 || size_t(i) >= values.size())
        throw WireError(
            QStringLiteral("%1 is missing: %2 value(s) given").arg(where(i)).arg(values.size()));
    return values[size_t(i)];
}
} // namespace

// 5.0 is accepted; 5.5 and 2147483648 are refused.
int WireReader::integer(int i) const {
    qint64 v = 0;
    if (!integralValue(valueAt(d->values, i), std::numeric_limits<int>::min(),
                       std::numeric_limits<int>::max(), v))
        expected(where(i), "a 32-bit integer");
    return int(v);
}

qint64 WireReader::int64(int i) const {
    qint64 v = 0;
    if (!integralValue(valueAt(d->values, i), std::numeric_limits<qint64>::min(),
                       std::numeric_limits<qint64>::max(), v))
        expected(where(i), "a 64-bit integer");
    return v;
}

// Any JSON number is taken, integral or not.
double WireReader::number(int i) const {
    const element e = valueAt(d->values, i);
    if (!isNumber(e))
        expected(where(i), "a number");
    return numberOf(e);
}

bool WireReader::boolean(int i) const {
    bool v = false;
    if (valueAt(d->values, i).get_bool().get(v))
        expected(where(i), "true or false");
    return v;
}

QString WireReader::string(int i) const {
    std::string_view v;
    if (valueAt(d->values, i).get_string().get(v))
        expected(where(i), "a string");
    return fromView(v);
}

// The table's errors name the column and row; the value's position is used only when the value is
// not a table at all.
DataTable WireReader::table(int i) const {
    return readTable(valueAt(d->values, i), where(i));
}

// A null value gives no stream; anything else must be a byte array.
std::optional<QByteArray> WireReader::stream(int i) const {
    const element e = valueAt(d->values, i);
    if (e.is_null())
        return std::nullopt;
    return byteArrayOf(e, where(i));
}

// A null value gives no object; anything else must have the {"type","fields"} form.
std::optional<WireObjectData> WireReader::objectData(int i) const {
    const element e = valueAt(d->values, i);
    if (e.is_null())
        return std::nullopt;
    return readObject(e, where(i));
}
