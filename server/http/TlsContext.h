#pragma once

#include <QString>

#include <boost/asio/ssl/context.hpp>

#include <memory>

// The server side of TLS: a certificate chain and its private key from PEM files, TLS 1.2
// and 1.3 only.
namespace TlsContext {
// nullptr with the reason in *error when a file cannot be read or the key does not fit.
std::unique_ptr<boost::asio::ssl::context> load(const QString &certificateFile,
                                                const QString &keyFile, QString *error);
} // namespace TlsContext
