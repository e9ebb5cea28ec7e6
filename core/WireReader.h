#pragma once

#include "DataTable.h"
#include "WireError.h"
#include "WireObjectData.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// Reads the values of one message: the inputs of a request body or the outs and result
// of a result body. Every accessor checks the value's form and throws WireError naming
// the position and what was expected; nothing here trusts its input.
class WireReader {
public:
    // Empty body: no values; {"_parameters":[...]}: those; anything else: one value.
    static WireReader fromRequestBody(const QByteArray &body);
    // {"result":[...]}
    static WireReader fromResultBody(const QByteArray &body);
    // A plain JSON array of values.
    static WireReader fromArray(const QByteArray &json);

    struct Fault {
        bool sessionExpired = false;
        QString message;
    };
    // {"error":"..."} or {"SessionExpired":"..."}; nullopt when the body is neither.
    static std::optional<Fault> fault(const QByteArray &body);

    int count() const;
    bool isNull(int i) const; // also true past the last value

    int integer(int i) const; // 32-bit; 5 and 5.0 both read as 5
    qint64 int64(int i) const;
    double number(int i) const;
    bool boolean(int i) const;
    QString string(int i) const;
    DataTable table(int i) const;
    std::optional<QByteArray> stream(int i) const; // null → no stream
    template <class T> std::optional<T> object(int i) const;

private:
    struct Impl;
    explicit WireReader(std::shared_ptr<const Impl> impl);
    std::optional<WireObjectData> objectData(int i) const;

    std::shared_ptr<const Impl> d;
};

// Binds decoded object data to its class: checks the type name, sets known fields by
// name, ignores unknown ones, leaves missing ones at their defaults.
template <class T> T objectFromWire(const WireObjectData &data);

#include "WireReader_impl.h"

template <class T> std::optional<T> WireReader::object(int i) const {
    std::optional<WireObjectData> data = objectData(i);
    if (!data)
        return std::nullopt;
    return objectFromWire<T>(*data);
}
