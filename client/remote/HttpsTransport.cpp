/*
 * A TLS client on cpp-httplib whose first connection is made by connectNow: TCP through
 * TcpConnect, then its own OpenSSL handshake, with the certificate checked after the handshake so
 * the reason can be worded. The failure text is kept in m_connectError. A certificate file that
 * fails to load in the constructor is held in m_certificateError and stops every connect. failure
 * maps the library's error codes to these texts, including when the library reconnects by itself
 * with its own handshake and host check.
 */
#include "HttpsTransport.h"

#include "GuvenliBaglantiHatasi.h"
#include "TcpConnect.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr time_t readTimeoutSeconds = 300;
// A server that takes the connection but never answers the handshake.
constexpr time_t handshakeTimeoutSeconds = 30;

bool isIpAddress(const std::string &host) {
    unsigned char address[16];
    return inet_pton(AF_INET, host.c_str(), address) == 1
           || inet_pton(AF_INET6, host.c_str(), address) == 1;
}

// Sets the same limit on reads and writes of the raw socket; 0 removes the limit again.
void setTimeouts(int fd, time_t seconds) {
    const timeval timeout{seconds, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
}

// OpenSSL's reason for the last failure, or the system's when there is none.
QString sslReason(SSL *ssl, int result) {
    // The first queued error is taken and the queue cleared, so a stale OpenSSL error cannot be
    // reported for a later, unrelated failure.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code != 0)
        return QString::fromUtf8(ERR_reason_error_string(code));
    // With no queued error, a failed system call shows errno's text, and a peer that simply closed
    // gets the fixed fallback.
    if (SSL_get_error(ssl, result) == SSL_ERROR_SYSCALL && errno != 0)
        return QString::fromUtf8(strerror(errno));
    return QStringLiteral("connection closed");
}

} // namespace

HttpsTransport::HttpsTransport(const std::string &host, int port, const QString &certificateFile)
    : httplib::SSLClient(host, port) {
    set_keep_alive(true);
    set_decompress(false);
    set_read_timeout(readTimeoutSeconds);
    enable_server_certificate_verification(true);
    SSL_CTX *context = ssl_context();
    // Both the library's own connects and the handshake here use this context, so both refuse
    // anything older than TLS 1.2.
    SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
    // Without a file, the context gets the system's default certificate authorities and nothing
    // else is set up.
    if (certificateFile.isEmpty()) {
        SSL_CTX_set_default_verify_paths(context);
        return;
    }
    // The library loads the same file again when it connects by itself.
    set_ca_cert_path(certificateFile.toStdString());
    // A file that fails to load does not throw here; its text waits in m_certificateError until
    // the first connect. The queue is cleared so this error cannot reappear in a later sslReason.
    if (SSL_CTX_load_verify_locations(context, certificateFile.toLocal8Bit().constData(), nullptr)
        != 1) {
        ERR_clear_error();
        m_certificateError = GuvenliBaglantiHatasi::sertifikaDosyasi(certificateFile);
    }
}

bool HttpsTransport::connectNow() {
    std::lock_guard lock(socket_mutex_);
    if (socket_.is_open())
        return true;
    // A bad certificate file fails every attempt before any socket is opened.
    if (!m_certificateError.isEmpty()) {
        m_connectError = m_certificateError;
        return false;
    }
    httplib::Error error = httplib::Error::Success;
    if (!create_and_connect_socket(socket_, error))
        return false;
    // After a failed handshake the socket is closed and marked invalid, so the next connectNow
    // starts again from TCP instead of finding an open socket with no TLS on it.
    if (handshake(socket_.sock))
        return true;
    ::close(socket_.sock);
    socket_.sock = INVALID_SOCKET;
    return false;
}

bool HttpsTransport::handshake(int fd) {
    SSL *ssl = SSL_new(ssl_context());
    SSL_set_fd(ssl, fd);
    X509_VERIFY_PARAM *check = SSL_get0_param(ssl);
    if (isIpAddress(host_)) {
        X509_VERIFY_PARAM_set1_ip_asc(check, host_.c_str());
    } else {
        SSL_set_tlsext_host_name(ssl, host_.c_str());
        X509_VERIFY_PARAM_set1_host(check, host_.c_str(), 0);
    }
    // Verified after the handshake, so that the user learns why the certificate failed.
    SSL_set_verify(ssl, SSL_VERIFY_NONE, nullptr);
    setTimeouts(fd, handshakeTimeoutSeconds);
    const int result = SSL_connect(ssl);
    setTimeouts(fd, 0);
    // Three checks fail in this order: the handshake, a server that sent no certificate, and a
    // verification result other than X509_V_OK. Only when all pass does socket_ take ssl.
    if (result != 1) {
        m_connectError = GuvenliBaglantiHatasi::elSikisma(sslReason(ssl, result));
    } else if (!SSL_get0_peer_certificate(ssl)) {
        m_connectError = GuvenliBaglantiHatasi::sertifika(GuvenliBaglantiHatasi::Neden::Diger,
                                                          QString::fromStdString(host_),
                                                          QStringLiteral("no certificate"));
    } else if (const long verified = SSL_get_verify_result(ssl); verified != X509_V_OK) {
        m_connectError = GuvenliBaglantiHatasi::sertifika(
            GuvenliBaglantiHatasi::openSsl(verified), QString::fromStdString(host_),
            QString::fromUtf8(X509_verify_cert_error_string(verified)));
    } else {
        socket_.ssl = ssl;
        return true;
    }
    // Every failing branch frees ssl here. The successful branch has handed it to socket_ and
    // returns before this line.
    SSL_free(ssl);
    return false;
}

// Connection returns what the last connect recorded, SSLLoadingCerts returns the certificate-file
// text, and any code not listed returns the library's own string.
QString HttpsTransport::failure(httplib::Error error) const {
    switch (error) {
    case httplib::Error::Connection:
        return m_connectError;
    case httplib::Error::SSLConnection:
        return GuvenliBaglantiHatasi::elSikisma(QString());
    case httplib::Error::SSLLoadingCerts:
        return m_certificateError;
    case httplib::Error::SSLServerVerification: {
        // The library checks the host name itself, after OpenSSL found the chain good.
        const long verified = get_openssl_verify_result();
        // A result of X509_V_OK here means the chain passed and only the library's host-name check
        // failed, so the reason becomes BaskaAdaVerilmis.
        return GuvenliBaglantiHatasi::sertifika(
            verified == X509_V_OK ? GuvenliBaglantiHatasi::Neden::BaskaAdaVerilmis
                                  : GuvenliBaglantiHatasi::openSsl(verified),
            QString::fromStdString(host_),
            QString::fromUtf8(X509_verify_cert_error_string(verified)));
    }
    default:
        return QString::fromStdString(httplib::to_string(error));
    }
}

bool HttpsTransport::create_and_connect_socket(Socket &socket, httplib::Error &error) {
    // Only TCP is done here, and m_connectError goes to TcpConnect::open for its failure text. The
    // failure is reported to the library as Error::Connection, which failure maps back to that
    // text.
    socket.sock = TcpConnect::open(host_, port_, m_connectError);
    if (socket.is_open())
        return true;
    error = httplib::Error::Connection;
    return false;
}
