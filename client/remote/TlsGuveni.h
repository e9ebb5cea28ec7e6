#pragma once

#include <QString>

// What the client's web requests (pictures, the update download) trust on https: TLS 1.2
// or later, the system's certificate authorities or only those of the firm's file, as the
// connection to the application server does.
namespace TlsGuveni {
// For every network access manager from now on. An unreadable file trusts nothing.
void uygula(const QString &sertifikaDosyasi);
} // namespace TlsGuveni
