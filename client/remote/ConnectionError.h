#pragma once

#include <QString>

#include <stdexcept>

// The transport could not reach the server or lost it during a call; the text is the
// transport's own (for example "Connection refused").
class ConnectionError : public std::runtime_error {
public:
    explicit ConnectionError(const QString &message)
        : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};
