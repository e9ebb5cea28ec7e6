#pragma once

#include "Transport.h"

// cpp-httplib's TLS client with keep-alive: TLS 1.2 or 1.3, the server's certificate checked
// against the system's certificate authorities or only those of a given PEM file, and
// against the host name. Every failure, an untrusted certificate first of all, is a failed
// connection with a Turkish text; a TCP failure keeps the operating system's own text.
class HttpsTransport : public httplib::SSLClient, public Transport {
public:
    // certificateFile empty: the system's certificate authorities.
    HttpsTransport(const std::string &host, int port, const QString &certificateFile);

    bool connectNow() override;
    QString connectError() const override { return m_connectError; }
    QString failure(httplib::Error error) const override;
    httplib::ClientImpl &http() override { return *this; }

private:
    // The TCP part only; the library adds the handshake when it connects again by itself.
    bool create_and_connect_socket(Socket &socket, httplib::Error &error) override;
    // The handshake on a connected socket; false with the reason in m_connectError.
    bool handshake(int fd);

    QString m_certificateError;
    QString m_connectError;
};
