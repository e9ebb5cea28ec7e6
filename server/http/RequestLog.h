#pragma once

#include <QByteArray>
#include <QString>

// One line per request on stderr: verb, what was called, status, milliseconds taken and
// milliseconds waited for a worker before, and the cause of a fault. Bodies are never logged,
// so no password reaches the log.
namespace RequestLog {
void write(const QByteArray &verb, const QString &what, int status, double ms, double queuedMs,
           const QString &fault = QString());
// One line for a connection refused or dropped before it made a call: the client's address
// and what went wrong.
void connection(const QByteArray &peer, const QString &what);
} // namespace RequestLog
