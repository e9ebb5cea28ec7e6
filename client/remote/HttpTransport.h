#pragma once

#include <QString>

#include <httplib.h>

// cpp-httplib's blocking client with keep-alive whose TCP connection can be made before
// the first request, so that opening a connection is the TCP connect and nothing more,
// and whose connect failures keep the operating system's own text.
class HttpTransport : public httplib::ClientImpl {
public:
    HttpTransport(const std::string &host, int port);

    bool connectNow(); // false: connectError() says why
    QString connectError() const { return m_connectError; }

protected:
    bool create_and_connect_socket(Socket &socket, httplib::Error &error) override;

private:
    QString m_connectError;
};
