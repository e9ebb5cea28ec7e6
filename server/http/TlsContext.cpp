/*
 * Builds a server TLS context from a PEM certificate chain and private key, turning off protocols
 * older than TLS 1.2, and returns it only after checking that the key matches the certificate.
 * Each failure returns nullptr and writes its reason into *error.
 */
#include "TlsContext.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

namespace ssl = boost::asio::ssl;

namespace {

QString openSslText(const boost::system::error_code &ec) {
    return QString::fromStdString(ec.message());
}

} // namespace

std::unique_ptr<ssl::context> TlsContext::load(const QString &certificateFile,
                                               const QString &keyFile, QString *error) {
    auto context = std::make_unique<ssl::context>(ssl::context::tls_server);
    context->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2
                         | ssl::context::no_sslv3 | ssl::context::no_tlsv1
                         | ssl::context::no_tlsv1_1 | ssl::context::single_dh_use);
    // Sets the lowest version on the OpenSSL context itself, as well as through the option flags
    // above.
    SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION);
    boost::system::error_code ec;
    context->use_certificate_chain_file(certificateFile.toStdString(), ec);
    if (ec) {
        *error = QStringLiteral("cannot read the certificate %1: %2")
                     .arg(certificateFile, openSslText(ec));
        return nullptr;
    }
    context->use_private_key_file(keyFile.toStdString(), ssl::context::pem, ec);
    if (ec) {
        *error = QStringLiteral("cannot read the private key %1: %2").arg(keyFile, openSslText(ec));
        return nullptr;
    }
    // Both files can load even when they do not belong together; this check catches a key of
    // another certificate. Clearing the error keeps OpenSSL's queued error from surfacing on a
    // later, unrelated call on this thread.
    if (SSL_CTX_check_private_key(context->native_handle()) != 1) {
        ERR_clear_error();
        *error = QStringLiteral("the private key %1 does not belong to the certificate %2")
                     .arg(keyFile, certificateFile);
        return nullptr;
    }
    return context;
}
