/*
 * Installs a process-wide default TLS setup: TLS 1.2 or later, peer verification, and CAs from the
 * given file, or the system's when the path is empty.
 */
#include "TlsGuveni.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>

void TlsGuveni::uygula(const QString &sertifikaDosyasi) {
    QSslConfiguration ayar = QSslConfiguration::defaultConfiguration();
    ayar.setProtocol(QSsl::TlsV1_2OrLater);
    ayar.setPeerVerifyMode(QSslSocket::VerifyPeer);
    ayar.setCaCertificates(sertifikaDosyasi.isEmpty()
                               ? QSslConfiguration::systemCaCertificates()
                               : QSslCertificate::fromPath(sertifikaDosyasi));
    QSslConfiguration::setDefaultConfiguration(ayar);
}
