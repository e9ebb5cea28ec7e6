#include "RequestLog.h"

#include <QDateTime>

#include <cstdio>

namespace {

QByteArray timestamp() {
    return QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8();
}

// One write per line, so that lines of concurrent requests do not interleave.
void writeLine(QByteArray line) {
    line += '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace

void RequestLog::write(const QByteArray &verb, const QString &what, int status, double ms,
                       const QString &fault) {
    QByteArray line = timestamp() + ' ' + verb + ' ' + what.toUtf8() + ' '
                      + QByteArray::number(status) + ' ' + QByteArray::number(ms, 'f', 2) + " ms";
    if (!fault.isEmpty())
        line += " fault: " + fault.toUtf8();
    writeLine(line);
}

void RequestLog::connection(const QByteArray &peer, const QString &what) {
    writeLine(timestamp() + " connection " + peer + ' ' + what.toUtf8());
}
