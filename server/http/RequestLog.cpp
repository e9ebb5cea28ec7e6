#include "RequestLog.h"

#include <QDateTime>

#include <cstdio>

void RequestLog::write(const QByteArray &verb, const QString &what, int status, double ms,
                       const QString &fault) {
    QByteArray line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8() + ' ' + verb
                      + ' ' + what.toUtf8() + ' ' + QByteArray::number(status) + ' '
                      + QByteArray::number(ms, 'f', 2) + " ms";
    if (!fault.isEmpty())
        line += " fault: " + fault.toUtf8();
    line += '\n';
    // One write per line, so that lines of concurrent requests do not interleave.
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}
