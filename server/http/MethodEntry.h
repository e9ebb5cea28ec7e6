#pragma once

#include "WireWriter.h"

#include <QList>
#include <QString>

#include <cstddef>
#include <functional>

class CallContext;

// Declared kind of one parameter. Out parameters are never sent by the caller; the only
// kind of them is the Int64 length that comes before a stream result.
enum class ParamKind { Integer, Double, String, Boolean, Record, OutInt64 };

enum class ResultKind { None, Integer, Boolean, String, Table, Stream, Object };

// Who may call: anyone; only a session bound to a registration; or the login itself, which
// also starts a fresh session when the caller's one is unknown.
enum class Access { Open, Bound, Login };

struct Param {
    const char *name;
    ParamKind kind;
    bool isInput() const { return kind != ParamKind::OutInt64; }
};

// A handler writes every out value in declaration order, then the result.
using MethodHandler = std::function<WireWriter(CallContext &)>;

// One server method as the wire sees it. A method without a handler is published but
// answers "not implemented yet".
struct MethodEntry {
    QString name;
    QList<Param> params;
    ResultKind result = ResultKind::None;
    Access access = Access::Open;
    MethodHandler handler;
    // Bytes beyond the usual text input for a method that takes a whole list in one text.
    std::size_t listBytes = 0;

    int inputCount() const;
    int outputCount() const; // out parameters plus the result, if any
};
