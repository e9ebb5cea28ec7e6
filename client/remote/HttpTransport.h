#pragma once

#include "Transport.h"

// cpp-httplib's blocking client with keep-alive over plain TCP; connect failures keep the
// operating system's own text.
class HttpTransport : public httplib::ClientImpl, public Transport {
public:
    HttpTransport(const std::string &host, int port);

    bool connectNow() override;
    QString connectError() const override { return m_connectError; }
    QString failure(httplib::Error error) const override;
    httplib::ClientImpl &http() override { return *this; }

protected:
    bool create_and_connect_socket(Socket &socket, httplib::Error &error) override;

private:
    QString m_connectError;
};
