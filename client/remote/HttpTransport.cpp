#include "HttpTransport.h"

#include "TcpConnect.h"

namespace {

// Server answers can take a while (reports); the call waits for them like the platform did.
constexpr time_t readTimeoutSeconds = 300;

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

QString HttpTransport::failure(httplib::Error error) const {
    return error == httplib::Error::Connection ? m_connectError
                                               : QString::fromStdString(httplib::to_string(error));
}

bool HttpTransport::create_and_connect_socket(Socket &socket, httplib::Error &error) {
    socket.sock = TcpConnect::open(host_, port_, m_connectError);
    if (socket.is_open())
        return true;
    error = httplib::Error::Connection;
    return false;
}
