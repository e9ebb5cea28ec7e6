/*
 * Decodes a call's inputs into typed values. decode() keeps only the input parameters. It takes
 * the leading ones from path segments and the rest from a JSON array body, converting each by its
 * declared kind. Any decoding failure becomes a 400 naming the input's 1-based position and name.
 * The getters find an input by name, check it is read as its declared kind, and map a null value
 * to a default.
 */
#include "CallArgs.h"

#include "CallError.h"
#include "WireReader.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace {

using Value = std::variant<std::monostate, int, double, QString, bool, TSonucBilgisi>;

QString describe(const Param &param, int position) {
    return QStringLiteral("input %1 (%2)").arg(position + 1).arg(QLatin1String(param.name));
}

// This always throws, so a switch case that ends in a call to it does not fall through.
[[noreturn]] void refuse(const Param &param, int position, const QString &what) {
    throw CallError::badRequest(describe(param, position) + QStringLiteral(": ") + what);
}

// A path segment converted by the parameter's declared kind; empty is null except for text.
Value fromSegment(const Param &param, int position, const QString &segment) {
    // Text is taken as it is, so an empty segment is an empty string and never null.
    if (param.kind == ParamKind::String)
        return segment;
    if (segment.isEmpty())
        return std::monostate();
    bool ok = false;
    switch (param.kind) {
    case ParamKind::Integer: {
        const int v = segment.toInt(&ok);
        if (!ok)
            refuse(param, position, QStringLiteral("expected an integer, got \"%1\"").arg(segment));
        return v;
    }
    case ParamKind::Double: {
        const double v = segment.toDouble(&ok);
        // Infinity and NaN parse but are refused, so only finite numbers reach a handler.
        if (!ok || !std::isfinite(v))
            refuse(param, position, QStringLiteral("expected a number, got \"%1\"").arg(segment));
        return v;
    }
    case ParamKind::Boolean:
        // The match ignores case, so "TRUE" and "False" both count.
        if (segment.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (segment.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        refuse(param, position, QStringLiteral("expected true or false, got \"%1\"").arg(segment));
    case ParamKind::Record: {
        // The segment is wrapped in brackets so the body reader can parse it as a one-element
        // array. A record that reads as absent gives null.
        const auto record =
            WireReader::fromArray('[' + segment.toUtf8() + ']').object<TSonucBilgisi>(0);
        return record ? Value(*record) : Value(std::monostate());
    }
    case ParamKind::String:
    case ParamKind::OutInt64:
        break;
    }
    throw std::logic_error("not an input kind");
}

Value fromBody(const Param &param, const WireReader &body, int j) {
    // A JSON null gives null for every kind, text included.
    if (body.isNull(j))
        return std::monostate();
    switch (param.kind) {
    case ParamKind::Integer:
        return body.integer(j);
    case ParamKind::Double:
        return body.number(j);
    case ParamKind::String:
        return body.string(j);
    case ParamKind::Boolean:
        return body.boolean(j);
    case ParamKind::Record:
        return *body.object<TSonucBilgisi>(j);
    case ParamKind::OutInt64:
        break;
    }
    throw std::logic_error("not an input kind");
}

} // namespace

CallArgs CallArgs::decode(const QList<Param> &params, const QStringList &pathInputs,
                          const QByteArray &body) {
    CallArgs args;
    for (const Param &p : params) {
        if (p.isInput())
            args.m_inputs.append(p);
    }
    // Starting from an empty array means a reader exists before parsing. A body that fails to
    // parse becomes a 400.
    WireReader reader = WireReader::fromArray("[]");
    try {
        reader = WireReader::fromRequestBody(body);
    } catch (const WireError &e) {
        throw CallError::badRequest(e.message());
    }
    const int given = int(pathInputs.size()) + reader.count();
    const int declared = int(args.m_inputs.size());
    // Too many inputs are always refused, and too few are allowed only when the body has no
    // elements. For a method with 3 inputs, 1 segment and no body passes, but 1 segment and a
    // one-element body is refused.
    if (given > declared || (given < declared && reader.count() > 0))
        throw CallError::badRequest(
            QStringLiteral("%1 input(s) given where the method takes %2").arg(given).arg(declared));

    args.m_values.reserve(size_t(declared));
    for (int i = 0; i < declared; ++i) {
        const Param &p = args.m_inputs.at(i);
        try {
            // i counts all inputs while body elements count from 0, so body element j is input
            // pathInputs.size() + j.
            if (i < pathInputs.size())
                args.m_values.push_back(fromSegment(p, i, pathInputs.at(i)));
            else
                args.m_values.push_back(fromBody(p, reader, i - int(pathInputs.size())));
        } catch (const WireError &e) {
            // Wire errors from reading an element are reported with the input's position and name.
            refuse(p, i, e.message());
        }
    }
    return args;
}

template <class T> const T *CallArgs::valueOf(const char *name, ParamKind kind) const {
    for (int i = 0; i < m_inputs.size(); ++i) {
        const Param &p = m_inputs.at(i);
        // The lookup is a linear search by exact name, and the first match wins.
        if (std::strcmp(p.name, name) != 0)
            continue;
        // A wrong kind or an unknown name is a programming error, so it is reported as logic_error
        // rather than a 400.
        if (p.kind != kind)
            throw std::logic_error(std::string("input read as another kind: ") + name);
        // This returns null when the stored value is monostate, and each getter then maps that to
        // its default.
        return std::get_if<T>(&m_values.at(size_t(i)));
    }
    throw std::logic_error(std::string("no such input: ") + name);
}

int CallArgs::integer(const char *name) const {
    const int *v = valueOf<int>(name, ParamKind::Integer);
    return v ? *v : 0;
}

double CallArgs::number(const char *name) const {
    const double *v = valueOf<double>(name, ParamKind::Double);
    return v ? *v : 0.0;
}

QString CallArgs::string(const char *name) const {
    const QString *v = valueOf<QString>(name, ParamKind::String);
    return v ? *v : QString();
}

bool CallArgs::boolean(const char *name) const {
    const bool *v = valueOf<bool>(name, ParamKind::Boolean);
    return v && *v;
}

const TSonucBilgisi &CallArgs::record(const char *name) const {
    const TSonucBilgisi *v = valueOf<TSonucBilgisi>(name, ParamKind::Record);
    if (!v)
        throw CallError::badRequest(
            QStringLiteral("%1: a session record is required").arg(QLatin1String(name)));
    return *v;
}

int CallArgs::recordCustomer() const {
    // Values are scanned in input order and null records are skipped, so the first non-null record
    // supplies CARINO.
    for (const Value &value : m_values) {
        if (const auto *record = std::get_if<TSonucBilgisi>(&value))
            return record->CARINO;
    }
    return 0;
}
