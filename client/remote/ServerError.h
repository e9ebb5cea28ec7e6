#pragma once

#include <QString>

#include <stdexcept>

// The server answered a call with its error form; the text is the server's message.
class ServerError : public std::runtime_error {
public:
    ServerError(const QString &message, int status)
        : std::runtime_error(message.toStdString())
        , m_status(status) {}
    QString message() const { return QString::fromUtf8(what()); }
    int status() const { return m_status; } // the HTTP status of the answer

private:
    int m_status;
};
