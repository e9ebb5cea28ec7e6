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

// "YYYY-MM-DD hh:nn:ss.<ms>", the milliseconds without zero padding.
QByteArray timestampText(double days) {
    const QDateTime dt = dateTimeFromDayCount(days);
    return dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.")).toLatin1()
           + QByteArray::number(dt.time().msec());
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
    static const char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    out.reserve(out.size() + utf8.size() + 2);
    out += '"';
    for (char ch : utf8) {
        const auto c = uchar(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            switch (c) {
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
        } else {
            out += ch;
        }
    }
    out += '"';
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
    m_values += QByteArray::number(value);
    return *this;
}

WireWriter &WireWriter::add(qint64 value) {
    beginValue();
    m_values += QByteArray::number(value);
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
                appendString(m_values, table.text(r, c));
                break;
            case StorageKind::Integer:
                if (type == DbxType::Boolean)
                    m_values += table.integer(r, c) ? "true" : "false";
                else
                    m_values += QByteArray::number(table.integer(r, c));
                break;
            case StorageKind::Bytes:
                appendByteArray(m_values, table.bytes(r, c));
                break;
            case StorageKind::Real:
                if (type == DbxType::Date)
                    m_values +=
                        '"' + dateFromDayCount(table.real(r, c)).toString(Qt::ISODate).toLatin1()
                        + '"';
                else if (type == DbxType::Time)
                    m_values += '"'
                                + timeFromDayCount(table.real(r, c))
                                      .toString(QStringLiteral("hh:mm:ss"))
                                      .toLatin1()
                                + '"';
                else if (type == DbxType::DateTime || type == DbxType::TimeStamp)
                    m_values += '"' + timestampText(table.real(r, c)) + '"';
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
