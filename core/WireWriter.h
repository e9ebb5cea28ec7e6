#pragma once

#include "DataTable.h"
#include "TransferField.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Writes the values of one message (the inputs of a call, or the outs and result of an
// answer) in the wire's JSON form, then wraps them as a request or a result body.
class WireWriter {
public:
    WireWriter &add(int value);
    WireWriter &add(qint64 value);
    WireWriter &add(double value); // NaN and infinities are written as null
    WireWriter &add(bool value);
    WireWriter &add(const QString &value);
    WireWriter &add(const char *) = delete; // say QStringLiteral or QString explicitly
    WireWriter &addNull();
    WireWriter &add(const DataTable &table);
    WireWriter &addStream(const QByteArray &bytes); // array of byte values
    template <class T> WireWriter &add(const std::optional<T> &object) {
        return object ? add(*object) : addNull();
    }
    template <class T>
    requires requires { T::TypeName; }
    WireWriter &add(const T &object) {
        beginValue();
        writeObject(object);
        return *this;
    }

    int count() const { return m_count; }
    // 0 values: empty; 1 value: the value itself; more: {"_parameters":[...]}.
    QByteArray requestBody() const;
    // {"result":[...]}
    QByteArray resultBody() const;

    static QByteArray errorBody(const QString &message);          // {"error":"..."}
    static QByteArray sessionExpiredBody(const QString &message); // {"SessionExpired":"..."}

    // JSON string literal with its quotes.
    static void appendString(QByteArray &out, QStringView text);
    static void appendUtf8String(QByteArray &out, QByteArrayView utf8);

private:
    static void appendInteger(QByteArray &out, qint64 value);
    void beginValue();
    template <class T> void writeObject(const T &object);
    void writeNumber(double value);

    QByteArray m_values; // comma-separated values
    int m_count = 0;
    int m_nextObjectId = 1;
};

#include "WireWriter_impl.h"
