#pragma once

#include <QByteArray>
#include <QString>

// One line per request on stderr: verb, what was called, status, milliseconds, and the
// cause of a fault. Bodies are never logged, so no password reaches the log.
namespace RequestLog {
void write(const QByteArray &verb, const QString &what, int status, double ms,
           const QString &fault = QString());
}
