#include "RequestLog.h"

#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

namespace {

// The local time with milliseconds as Qt writes it (2026-03-01T14:05:09.042). The part up to
// the seconds is formatted once a second per thread: the log line is written on every call.
QByteArray timestamp() {
    thread_local time_t second = -1;
    thread_local char prefix[32];
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (now.tv_sec != second) {
        tm local{};
        localtime_r(&now.tv_sec, &local);
        strftime(prefix, sizeof prefix, "%Y-%m-%dT%H:%M:%S", &local);
        second = now.tv_sec;
    }
    char stamp[48];
    const int n = std::snprintf(stamp, sizeof stamp, "%s.%03ld", prefix, now.tv_nsec / 1000000);
    return QByteArray(stamp, n);
}

// One write per line, so that lines of concurrent requests do not interleave, and straight to
// the descriptor, so that a line is in the log before its answer leaves.
void writeLine(QByteArray line) {
    line += '\n';
    const char *p = line.constData();
    qsizetype left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(STDERR_FILENO, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        p += n;
        left -= n;
    }
}

} // namespace

void RequestLog::write(const QByteArray &verb, const QString &what, int status, double ms,
                       double queuedMs, const QString &fault) {
    QByteArray line = timestamp() + ' ' + verb + ' ' + what.toUtf8() + ' '
                      + QByteArray::number(status) + ' ' + QByteArray::number(ms, 'f', 2)
                      + " ms, queued " + QByteArray::number(queuedMs, 'f', 2) + " ms";
    if (!fault.isEmpty())
        line += " fault: " + fault.toUtf8();
    writeLine(std::move(line));
}

void RequestLog::connection(const QByteArray &peer, const QString &what) {
    writeLine(timestamp() + " connection " + peer + ' ' + what.toUtf8());
}
