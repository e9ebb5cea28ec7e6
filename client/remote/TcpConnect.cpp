/*
 * Resolves the host and port with getaddrinfo and tries each returned address in order, keeping
 * the first socket that connects. Failure texts go into error, and each failed attempt overwrites
 * the previous one, so after a total failure it holds the last. A resolver failure stops at once
 * with gai_strerror's text.
 */
#include "TcpConnect.h"

#include <QCoreApplication>

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>
#include <utility>

namespace {

// A failure to reach the server in the user's language where Qt's own socket messages have
// it (through the translations loaded for the application), else in the system's words.
QString systemText(int code) {
    // These four errno values use the English source strings Qt's socket engine translates, so an
    // installed Qt translation can localise them.
    static const std::pair<int, const char *> qtMessages[] = {
        {ECONNREFUSED, "Connection refused"},
        {ETIMEDOUT, "Connection timed out"},
        {ENETUNREACH, "Network unreachable"},
        {EHOSTUNREACH, "Host unreachable"},
    };
    for (const auto &[known, message] : qtMessages) {
        if (code == known)
            return QCoreApplication::translate("QNativeSocketEngine", message);
    }
    // Any other code falls back to the C library's message for that errno.
    return QString::fromStdString(std::error_code(code, std::generic_category()).message());
}

} // namespace

int TcpConnect::open(const std::string &host, int port, QString &error) {
    addrinfo hints{};
    // AF_UNSPEC lets the resolver return both IPv4 and IPv6 addresses, tried in its order.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *list = nullptr;
    const int rc = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list);
    if (rc != 0) {
        error = QString::fromUtf8(gai_strerror(rc));
        return -1;
    }
    // Frees the address list on every return, including the successful one.
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> guard(list, freeaddrinfo);
    for (const addrinfo *a = list; a; a = a->ai_next) {
        // SOCK_CLOEXEC keeps the socket from being inherited by a program this process executes.
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            error = systemText(errno);
            continue;
        }
        if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
            const int on = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            return fd;
        }
        error = systemText(errno);
        ::close(fd);
    }
    return -1;
}
