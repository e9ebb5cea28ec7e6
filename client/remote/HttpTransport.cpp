#include "HttpTransport.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>

namespace {

// Server answers can take a while (reports); the call waits for them like the platform did.
constexpr time_t readTimeoutSeconds = 300;

QString systemText(int code) {
    return QString::fromStdString(std::error_code(code, std::generic_category()).message());
}

// A blocking connect to each address of host in turn; the last failure's text in error.
int connectTcp(const std::string &host, int port, QString &error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *list = nullptr;
    const int rc = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list);
    if (rc != 0) {
        error = QString::fromUtf8(gai_strerror(rc));
        return -1;
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> guard(list, freeaddrinfo);
    for (const addrinfo *a = list; a; a = a->ai_next) {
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

} // namespace

HttpTransport::HttpTransport(const std::string &host, int port)
    : httplib::ClientImpl(host, port) {
    set_keep_alive(true);
    set_decompress(false); // no transport filters: nothing is compressed
    set_read_timeout(readTimeoutSeconds);
}

bool HttpTransport::connectNow() {
    std::lock_guard lock(socket_mutex_);
    if (socket_.is_open())
        return true;
    httplib::Error error = httplib::Error::Success;
    return create_and_connect_socket(socket_, error);
}

bool HttpTransport::create_and_connect_socket(Socket &socket, httplib::Error &error) {
    socket.sock = connectTcp(host_, port_, m_connectError);
    if (socket.is_open())
        return true;
    error = httplib::Error::Connection;
    return false;
}
