#pragma once

#include "MethodEntry.h"
#include "TSonucBilgisi.h"

#include <QByteArray>
#include <QStringList>

#include <variant>
#include <vector>

// The inputs of one call, decoded and checked against the declared kinds before the
// handler runs, so a handler reads them by name and never meets a value of the wrong
// kind. A null simple input reads as 0, 0.0, "" or false.
class CallArgs {
public:
    // Leading inputs from the path segments (the GET and mixed forms), the rest from the
    // body. Without a body, missing trailing inputs are null. Throws CallError (400).
    static CallArgs decode(const QList<Param> &params, const QStringList &pathInputs,
                           const QByteArray &body);

    int integer(const char *name) const;
    double number(const char *name) const;
    QString string(const char *name) const;
    bool boolean(const char *name) const;
    // A session record argument; sent as null it is a malformed call (CallError, 400).
    const TSonucBilgisi &record(const char *name) const;
    // The customer of the first session record argument; 0 when there is none.
    int recordCustomer() const;

private:
    using Value = std::variant<std::monostate, int, double, QString, bool, TSonucBilgisi>;

    template <class T> const T *valueOf(const char *name, ParamKind kind) const;

    QList<Param> m_inputs;
    std::vector<Value> m_values;
};
