#pragma once

#include <QString>

#include <stdexcept>

// A message that does not have the wire's form: what was wrong is in the text.
class WireError : public std::runtime_error {
public:
    explicit WireError(const QString &message)
        : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};
