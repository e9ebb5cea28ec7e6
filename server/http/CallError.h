#pragma once

#include <QString>

#include <stdexcept>

// A call refused for a reason the caller is told in the error body. The kind alone decides
// the HTTP status (Dispatcher::statusOf); anything else thrown by a handler is a fault
// inside the server.
class CallError : public std::runtime_error {
public:
    enum class Kind {
        BadRequest,
        Forbidden,
        SessionExpired,
        UnknownMethod,
        TooManyRequests,
        NotImplemented
    };

    CallError(Kind kind, const QString &message)
        : std::runtime_error(message.toStdString())
        , m_kind(kind) {}

    Kind kind() const { return m_kind; }
    QString message() const { return QString::fromUtf8(what()); }

    static CallError badRequest(const QString &message) { return {Kind::BadRequest, message}; }
    static CallError forbidden(const QString &message) { return {Kind::Forbidden, message}; }
    static CallError tooManyRequests(const QString &message) {
        return {Kind::TooManyRequests, message};
    }

private:
    Kind m_kind;
};
