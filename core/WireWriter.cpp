#include "WireWriter.h"

#include "DayCount.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

void appendByteArray(QByteArray &out, const QByteArray &bytes) {
    out += '[';
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i)
            out += ',';
        out += QByteArray::number(uchar(bytes.at(i)));
    }
    out += ']';
}

// Dates and times are written by hand: going through QDateTime and its formatting costs a
// time-zone look-up per value, which dominated the encoding of large tables.
void appendDigits(QByteArray &out, int value, int width) {
    char buffer[12];
    int n = 0;
    for (; n < width || value > 0; ++n, value /= 10)
        buffer[n] = char('0' + value % 10);
    while (n > 0)
        out += buffer[--n];
}

// YYYY-MM-DD
void appendDate(QByteArray &out, QDate date) {
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    appendDigits(out, std::max(year, 0), 4);
    out += '-';
    appendDigits(out, month, 2);
    out += '-';
    appendDigits(out, day, 2);
}

// hh:nn:ss
void appendTime(QByteArray &out, int msecs) {
    const int seconds = msecs / 1000;
    appendDigits(out, seconds / 3600, 2);
    out += ':';
    appendDigits(out, seconds / 60 % 60, 2);
    out += ':';
    appendDigits(out, seconds % 60, 2);
}

void appendDayCount(QByteArray &out, DbxType type, double days) {
    const DayCountParts parts = splitDayCount(days);
    out += '"';
    if (type == DbxType::Date) {
        appendDate(out, parts.date);
    } else if (type == DbxType::Time) {
        appendTime(out, parts.msecs);
    } else { // "YYYY-MM-DD hh:nn:ss.<ms>", the milliseconds without zero padding
        appendDate(out, parts.date);
        out += ' ';
        appendTime(out, parts.msecs);
        out += '.';
        appendDigits(out, parts.msecs % 1000, 1);
    }
    out += '"';
}

int sizeOf(const DataColumn &column) {
    switch (storageKindOf(column.type)) {
    case StorageKind::Integer:
        return column.type == DbxType::Int64 ? 8 : column.type == DbxType::Boolean ? 2 : 4;
    case StorageKind::Real:
        return 8;
    case StorageKind::Text:
    case StorageKind::Bytes:
        break;
    }
    return column.size;
}

// Writes into a QByteArray through a pointer, the array grown in large steps and cut to
// what was written at the end: appending a few bytes at a time through QByteArray cost more
// than the values themselves in a table of a thousand rows.
class Cursor {
public:
    explicit Cursor(QByteArray &out)
        : m_out(out)
        , m_used(out.size()) {}
    ~Cursor() { m_out.truncate(m_used); }
    Cursor(const Cursor &) = delete;
    Cursor &operator=(const Cursor &) = delete;

    // Room for at most `bound` bytes; done() says where the written ones end.
    char *room(qsizetype bound) {
        if (m_out.size() - m_used < bound)
            m_out.resize(std::max(m_used + bound, 2 * m_out.size() + 4096));
        return m_out.data() + m_used;
    }
    void done(const char *end) { m_used = end - m_out.constData(); }

    void append(QByteArrayView bytes) {
        char *p = room(bytes.size());
        std::memcpy(p, bytes.data(), size_t(bytes.size()));
        done(p + bytes.size());
    }

private:
    QByteArray &m_out;
    qsizetype m_used;
};

// The most a JSON string literal of `size` bytes of UTF-8 takes: every byte escaped as \u00XX.
constexpr qsizetype utf8StringBound(qsizetype size) {
    return 6 * size + 2;
}

// Whether one of the eight bytes of `w` may need escaping: '"', '\\' or below 0x20. The
// bit tricks never miss such a byte and rarely flag a clean block, which then goes byte by byte.
bool mayNeedEscape(std::uint64_t w) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highs = 0x8080808080808080;
    const auto below = [&](std::uint64_t v, unsigned n) { return (v - ones * n) & ~v & highs; };
    return (below(w ^ (ones * '"'), 1) | below(w ^ (ones * '\\'), 1) | below(w, 0x20)) != 0;
}

char *writeUtf8String(char *p, QByteArrayView utf8) {
    static const char hex[] = "0123456789abcdef";
    *p++ = '"';
    // Runs without a character to escape go in whole; most texts are one such run.
    const char *text = utf8.data();
    qsizetype runStart = 0;
    const auto run = [&](qsizetype end) {
        if (end > runStart)
            std::memcpy(p, text + runStart, size_t(end - runStart));
        p += end - runStart;
    };
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        // Eight bytes at a time while none needs escaping: a search answers twenty thousand texts.
        std::uint64_t block;
        while (i + 8 <= utf8.size() && (std::memcpy(&block, text + i, 8), !mayNeedEscape(block)))
            i += 8;
        if (i == utf8.size())
            break;
        const auto c = uchar(text[i]);
        if (c != '"' && c != '\\' && c >= 0x20)
            continue;
        run(i);
        runStart = i + 1;
        *p++ = '\\';
        switch (c) {
        case '"':
        case '\\':
            *p++ = char(c);
            break;
        case '\n':
            *p++ = 'n';
            break;
        case '\r':
            *p++ = 'r';
            break;
        case '\t':
            *p++ = 't';
            break;
        default:
            *p++ = 'u';
            *p++ = '0';
            *p++ = '0';
            *p++ = hex[c >> 4];
            *p++ = hex[c & 15];
        }
    }
    run(utf8.size());
    *p++ = '"';
    return p;
}

// Room for a number or a word: the longest double to_chars writes is 24 characters.
constexpr qsizetype ScalarBound = 32;

template <class Number> char *writeDecimal(char *p, Number value) {
    return std::to_chars(p, p + ScalarBound, value).ptr;
}

char *writeWord(char *p, QByteArrayView word) {
    std::memcpy(p, word.data(), size_t(word.size()));
    return p + word.size();
}

// An amount of whole cents below 100,000 as to_chars writes it, the shortest text that reads
// back as the same double, without its search for that text: the decimal k / 100 is the one,
// as no shorter decimal of at most 15 digits lands on the same double and none of these
// values is shorter in exponent form. Prices and rates are such amounts.
std::optional<qint64> wholeCents(double value) {
    if (!(std::abs(value) < 1e5) || value == 0)
        return std::nullopt;
    const qint64 cents = std::llround(value * 100);
    return double(cents) / 100 == value ? std::optional(cents) : std::nullopt;
}

char *writeCents(char *p, qint64 cents) {
    if (cents < 0)
        *p++ = '-';
    const qint64 whole = std::abs(cents) / 100;
    const int fraction = int(std::abs(cents) % 100);
    p = writeDecimal(p, whole);
    if (fraction != 0) {
        *p++ = '.';
        *p++ = char('0' + fraction / 10);
        if (fraction % 10 != 0)
            *p++ = char('0' + fraction % 10);
    }
    return p;
}

// NaN and infinities have no JSON form and are written as null.
char *writeReal(char *p, double value) {
    if (const std::optional<qint64> cents = wholeCents(value))
        return writeCents(p, *cents);
    return std::isfinite(value) ? writeDecimal(p, value) : writeWord(p, "null");
}

// One value of a table's cell, which is not null.
char *writeCell(Cursor &cursor, const DataTable &table, DbxType type, int row, int col) {
    switch (storageKindOf(type)) {
    case StorageKind::Text: {
        const QByteArrayView text = table.textUtf8(row, col);
        return writeUtf8String(cursor.room(utf8StringBound(text.size())), text);
    }
    case StorageKind::Integer:
        if (type == DbxType::Boolean)
            return writeWord(cursor.room(ScalarBound), table.integer(row, col) ? "true" : "false");
        return writeDecimal(cursor.room(ScalarBound), table.integer(row, col));
    case StorageKind::Real:
        if (!isDateType(type))
            return writeReal(cursor.room(ScalarBound), table.real(row, col));
        break;
    case StorageKind::Bytes:
        break;
    }
    // Dates and byte arrays are rare in large tables and keep their own writers.
    QByteArray value;
    if (isDateType(type))
        appendDayCount(value, type, table.real(row, col));
    else
        appendByteArray(value, table.bytes(row, col));
    return writeWord(cursor.room(value.size()), value);
}

// The values of a column, comma-separated.
void writeColumn(QByteArray &out, const DataTable &table, int col) {
    const DbxType type = table.column(col).type;
    Cursor cursor(out);
    for (int r = 0; r < table.rowCount(); ++r) {
        if (r)
            cursor.append(",");
        if (table.isNull(r, col))
            cursor.append("null");
        else
            cursor.done(writeCell(cursor, table, type, r, col));
    }
}

// The values after `head`, closed by "]}". Appended rather than concatenated: QStringBuilder
// copied a search's 600 kB answer a byte at a time.
QByteArray enclosed(QByteArrayView head, const QByteArray &values) {
    const QByteArrayView tail = "]}";
    QByteArray body;
    body.reserve(head.size() + values.size() + tail.size());
    return body.append(head).append(values).append(tail);
}

} // namespace

void WireWriter::appendString(QByteArray &out, QStringView text) {
    appendUtf8String(out, text.toUtf8());
}

void WireWriter::appendUtf8String(QByteArray &out, QByteArrayView utf8) {
    Cursor cursor(out);
    cursor.done(writeUtf8String(cursor.room(utf8StringBound(utf8.size())), utf8));
}

void WireWriter::appendInteger(QByteArray &out, qint64 value) {
    Cursor cursor(out);
    cursor.done(writeDecimal(cursor.room(ScalarBound), value));
}

void WireWriter::beginValue() {
    if (m_count++)
        m_values += ',';
}

void WireWriter::writeNumber(double value) {
    Cursor cursor(m_values);
    cursor.done(writeReal(cursor.room(ScalarBound), value));
}

WireWriter &WireWriter::add(int value) {
    beginValue();
    appendInteger(m_values, value);
    return *this;
}

WireWriter &WireWriter::add(qint64 value) {
    beginValue();
    appendInteger(m_values, value);
    return *this;
}

WireWriter &WireWriter::add(double value) {
    beginValue();
    writeNumber(value);
    return *this;
}

WireWriter &WireWriter::add(bool value) {
    beginValue();
    m_values += value ? "true" : "false";
    return *this;
}

WireWriter &WireWriter::add(const QString &value) {
    beginValue();
    appendString(m_values, value);
    return *this;
}

WireWriter &WireWriter::addNull() {
    beginValue();
    m_values += "null";
    return *this;
}

WireWriter &WireWriter::addStream(const QByteArray &bytes) {
    beginValue();
    appendByteArray(m_values, bytes);
    return *this;
}

WireWriter &WireWriter::add(const DataTable &table) {
    beginValue();
    m_values += "{\"table\":[";
    for (int c = 0; c < table.columnCount(); ++c) {
        const DataColumn &column = table.column(c);
        if (c)
            m_values += ',';
        m_values += '[';
        appendString(m_values, column.name);
        m_values += ',' + QByteArray::number(int(column.type)) + ',' + QByteArray::number(c)
                    + ",0,0," + QByteArray::number(sizeOf(column)) + ",0,0,"
                    + (column.nullable ? "true" : "false") + ",false,0,false,false]";
    }
    m_values += ']';
    for (int c = 0; c < table.columnCount(); ++c) {
        m_values += ',';
        appendString(m_values, table.column(c).name);
        m_values += ":[";
        writeColumn(m_values, table, c);
        m_values += ']';
    }
    m_values += '}';
    return *this;
}

QByteArray WireWriter::requestBody() const {
    if (m_count == 0)
        return QByteArray();
    if (m_count == 1)
        return m_values;
    return enclosed("{\"_parameters\":[", m_values);
}

QByteArray WireWriter::resultBody() const {
    return enclosed("{\"result\":[", m_values);
}

QByteArray WireWriter::errorBody(const QString &message) {
    QByteArray out("{\"error\":");
    appendString(out, message);
    return out + '}';
}

QByteArray WireWriter::sessionExpiredBody(const QString &message) {
    QByteArray out("{\"SessionExpired\":");
    appendString(out, message);
    return out + '}';
}
