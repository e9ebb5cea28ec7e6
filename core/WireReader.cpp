#include "WireReader.h"

#include "DayCount.h"

#include <simdjson.h>

#include <cmath>
#include <limits>

using simdjson::dom::element;
using simdjson::dom::element_type;

struct WireReader::Impl {
    simdjson::dom::parser parser;
    std::vector<element> values;
};

namespace wiredetail {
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

QString where(int i) {
    return QStringLiteral("value %1").arg(i + 1);
}

[[noreturn]] void expected(const QString &place, const char *what) {
    throw WireError(QStringLiteral("%1: expected %2").arg(place, QLatin1String(what)));
}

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
        if (d != std::trunc(d) || d < double(lo) || d > double(hi))
            return false;
        out = qint64(d);
        return true;
    }
    default:
        return false;
    }
}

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

// "hh:nn:ss" with an optional ".ms" (ms as written, padded or not).
bool parseTime(std::string_view s, QTime &out) {
    if (s.size() < 8 || s[2] != ':' || s[5] != ':')
        return false;
    bool ok = true;
    const int h = digits(s.data(), 2, ok), m = digits(s.data() + 3, 2, ok),
              sec = digits(s.data() + 6, 2, ok);
    int ms = 0;
    if (s.size() > 8) {
        if (s[8] != '.' || s.size() == 9 || s.size() > 12)
            return false;
        ms = digits(s.data() + 9, int(s.size() - 9), ok);
    }
    out = QTime(h, m, sec, ms);
    return ok && out.isValid();
}

// "YYYY-MM-DD", optionally followed by " hh:nn:ss[.ms]" (or "T" as separator).
bool parseDateTime(std::string_view s, double &days) {
    if (s.size() < 10 || s[4] != '-' || s[7] != '-')
        return false;
    bool ok = true;
    const QDate date(digits(s.data(), 4, ok), digits(s.data() + 5, 2, ok),
                     digits(s.data() + 8, 2, ok));
    if (!ok || !date.isValid())
        return false;
    days = dayCountFromDate(date);
    if (s.size() == 10)
        return true;
    if (s[10] != ' ' && s[10] != 'T')
        return false;
    QTime time;
    if (!parseTime(s.substr(11), time))
        return false;
    days += dayCountFromTime(time);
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

QList<DataColumn> readColumns(simdjson::dom::array meta) {
    QList<DataColumn> columns;
    for (element m : meta) {
        simdjson::dom::array fields;
        const QString place = QStringLiteral("table column %1").arg(columns.size() + 1);
        if (m.get_array().get(fields) || fields.size() < 2)
            expected(place, "an array [name, type, ...]");
        DataColumn column;
        std::string_view name;
        if (fields.at(0).get_string().get(name))
            expected(place, "a name");
        column.name = fromView(name);
        qint64 code = 0;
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

void readColumnValues(DataTable &table, int col, simdjson::dom::array values) {
    const DataColumn &column = table.column(col);
    const StorageKind kind = storageKindOf(column.type);
    int row = 0;
    for (element v : values) {
        if (v.is_null()) {
            ++row;
            continue;
        }
        auto place = [&] {
            return QStringLiteral("table column %1, row %2").arg(column.name).arg(row + 1);
        };
        switch (kind) {
        case StorageKind::Text: {
            std::string_view s;
            if (v.get_string().get(s))
                expected(place(), "a string");
            table.setText(row, col, fromView(s));
            break;
        }
        case StorageKind::Integer: {
            qint64 n = 0;
            bool b = false;
            if (column.type == DbxType::Boolean && !v.get_bool().get(b))
                n = b;
            else if (!integralValue(v, std::numeric_limits<qint64>::min(),
                                    std::numeric_limits<qint64>::max(), n))
                expected(place(), column.type == DbxType::Boolean ? "true or false" : "an integer");
            table.setInteger(row, col, n);
            break;
        }
        case StorageKind::Bytes:
            table.setBytes(row, col, byteArrayOf(v, place()));
            break;
        case StorageKind::Real: {
            if (column.type == DbxType::Date || column.type == DbxType::Time
                || column.type == DbxType::DateTime || column.type == DbxType::TimeStamp) {
                std::string_view s;
                double days = 0;
                QTime time;
                if (v.get_string().get(s))
                    expected(place(), "a date text");
                if (column.type == DbxType::Time ? !parseTime(s, time) : !parseDateTime(s, days))
                    expected(place(), "a date as YYYY-MM-DD[ hh:nn:ss[.ms]]");
                table.setReal(row, col,
                              column.type == DbxType::Time ? dayCountFromTime(time) : days);
            } else {
                if (!isNumber(v))
                    expected(place(), "a number");
                table.setReal(row, col, numberOf(v));
            }
            break;
        }
        }
        ++row;
    }
}

DataTable readTable(element e, const QString &place) {
    simdjson::dom::object object;
    simdjson::dom::array meta;
    if (e.get_object().get(object) || object["table"].get_array().get(meta))
        expected(place, "a table {\"table\":[...], ...}");
    DataTable table(readColumns(meta));
    std::vector<simdjson::dom::array> columns(size_t(table.columnCount()));
    size_t rows = 0;
    for (int c = 0; c < table.columnCount(); ++c) {
        const QByteArray name = table.column(c).name.toUtf8();
        if (object.at_key(std::string_view(name.constData(), size_t(name.size())))
                .get_array()
                .get(columns[size_t(c)]))
            throw WireError(
                QStringLiteral("table column %1: values missing").arg(table.column(c).name));
        if (c == 0)
            rows = columns[0].size();
        else if (columns[size_t(c)].size() != rows)
            throw WireError(
                QStringLiteral("table column %1: %2 values where the first column has %3")
                    .arg(table.column(c).name)
                    .arg(columns[size_t(c)].size())
                    .arg(rows));
    }
    table.reserve(int(rows));
    for (size_t r = 0; r < rows; ++r)
        table.appendRow();
    for (int c = 0; c < table.columnCount(); ++c)
        readColumnValues(table, c, columns[size_t(c)]);
    return table;
}

WireObjectData readObject(element e, const QString &place);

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
        for (element item : simdjson::dom::array(v))
            list.push_back(readObject(item, place));
        return list;
    }
    case element_type::OBJECT:
        break;
    }
    expected(place, "a string, number, boolean, null or array of objects");
}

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

WireReader WireReader::fromRequestBody(const QByteArray &body) {
    auto impl = std::make_shared<Impl>();
    if (body.trimmed().isEmpty())
        return WireReader(impl);
    const element doc = parseDocument(impl->parser, body);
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

WireReader WireReader::fromResultBody(const QByteArray &body) {
    auto impl = std::make_shared<Impl>();
    const element doc = parseDocument(impl->parser, body);
    simdjson::dom::array result;
    if (doc["result"].get_array().get(result))
        throw WireError(QStringLiteral("expected a result body {\"result\":[...]}"));
    for (element e : result)
        impl->values.push_back(e);
    return WireReader(impl);
}

WireReader WireReader::fromArray(const QByteArray &json) {
    auto impl = std::make_shared<Impl>();
    const element doc = parseDocument(impl->parser, json);
    simdjson::dom::array values;
    if (doc.get_array().get(values))
        throw WireError(QStringLiteral("expected an array of values"));
    for (element e : values)
        impl->values.push_back(e);
    return WireReader(impl);
}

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

bool WireReader::isNull(int i) const {
    return i < 0 || i >= count() || d->values[size_t(i)].is_null();
}

namespace {
element valueAt(const std::vector<element> &values, int i) {
    if (i < 0 || size_t(i) >= values.size())
        throw WireError(
            QStringLiteral("%1 is missing: %2 value(s) given").arg(where(i)).arg(values.size()));
    return values[size_t(i)];
}
} // namespace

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

DataTable WireReader::table(int i) const {
    return readTable(valueAt(d->values, i), where(i));
}

std::optional<QByteArray> WireReader::stream(int i) const {
    const element e = valueAt(d->values, i);
    if (e.is_null())
        return std::nullopt;
    return byteArrayOf(e, where(i));
}

std::optional<WireObjectData> WireReader::objectData(int i) const {
    const element e = valueAt(d->values, i);
    if (e.is_null())
        return std::nullopt;
    return readObject(e, where(i));
}
