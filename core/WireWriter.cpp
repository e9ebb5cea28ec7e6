#include "WireWriter.h"

#include "DayCount.h"

#include <charconv>
#include <cmath>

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

} // namespace

void WireWriter::appendString(QByteArray &out, QStringView text) {
    appendUtf8String(out, text.toUtf8());
}

void WireWriter::appendUtf8String(QByteArray &out, QByteArrayView utf8) {
    static const char hex[] = "0123456789abcdef";
    out += '"';
    // Runs without a character to escape go in whole; most texts are one such run.
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto c = uchar(utf8[i]);
        if (c != '"' && c != '\\' && c >= 0x20)
            continue;
        out.append(utf8.data() + runStart, i - runStart);
        runStart = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    out.append(utf8.data() + runStart, utf8.size() - runStart);
    out += '"';
}

void WireWriter::appendInteger(QByteArray &out, qint64 value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr - buffer);
}

void WireWriter::beginValue() {
    if (m_count++)
        m_values += ',';
}

void WireWriter::writeNumber(double value) {
    if (!std::isfinite(value)) {
        m_values += "null";
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_values.append(buffer, result.ptr - buffer);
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
        const DbxType type = table.column(c).type;
        const StorageKind kind = storageKindOf(type);
        m_values += ',';
        appendString(m_values, table.column(c).name);
        m_values += ":[";
        for (int r = 0; r < table.rowCount(); ++r) {
            if (r)
                m_values += ',';
            if (table.isNull(r, c)) {
                m_values += "null";
                continue;
            }
            switch (kind) {
            case StorageKind::Text:
                appendUtf8String(m_values, table.textUtf8(r, c));
                break;
            case StorageKind::Integer:
                if (type == DbxType::Boolean)
                    m_values += table.integer(r, c) ? "true" : "false";
                else
                    appendInteger(m_values, table.integer(r, c));
                break;
            case StorageKind::Bytes:
                appendByteArray(m_values, table.bytes(r, c));
                break;
            case StorageKind::Real:
                if (isDateType(type))
                    appendDayCount(m_values, type, table.real(r, c));
                else
                    writeNumber(table.real(r, c));
                break;
            }
        }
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
    return "{\"_parameters\":[" + m_values + "]}";
}

QByteArray WireWriter::resultBody() const {
    return "{\"result\":[" + m_values + "]}";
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
