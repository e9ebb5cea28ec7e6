/*
 * Turns a failed TLS connection into one sentence for the user, always starting with the shared
 * prefix basi. A certificate problem is first sorted into a Neden, whether it comes from OpenSSL's
 * verification result (openSsl) or from Qt's error list (qt), and sertifika then words that
 * reason. For Qt network replies, izle stores the worded reason on the reply when sslErrors fires,
 * and hataMetni later prefers that stored text over the reply's own error string.
 */
#include "GuvenliBaglantiHatasi.h"

#include <QNetworkReply>

#include <openssl/x509_vfy.h>

namespace {

const QString basi = QStringLiteral("Güvenli bağlantı kurulamadı: ");
// Dynamic property key on a QNetworkReply: izle writes it and hataMetni reads it, so both must use
// this same name.
const char *const sertifikaNedeni = "varnelSertifikaNedeni";

} // namespace

QString GuvenliBaglantiHatasi::sertifika(Neden neden, const QString &sunucu,
                                         const QString &ayrinti) {
    // Each known reason has a fixed sentence. Only BaskaAdaVerilmis inserts the server name, and
    // only Diger, which leaves the switch, shows ayrinti; Neden::SuresiDolmus, for example,
    // ignores both arguments.
    switch (neden) {
    case Neden::BaskaAdaVerilmis:
        return basi + QStringLiteral("sunucunun sertifikası %1 adına verilmemiş.").arg(sunucu);
    case Neden::SuresiDolmus:
        return basi + QStringLiteral("sunucunun sertifikasının süresi dolmuş.");
    case Neden::HenuzGecerliDegil:
        return basi + QStringLiteral("sunucunun sertifikası henüz geçerli değil.");
    case Neden::TaninmayanKurulus:
        return basi + QStringLiteral("sunucunun sertifikası güvenilen bir kuruluşça verilmemiş.");
    case Neden::IptalEdilmis:
        return basi + QStringLiteral("sunucunun sertifikası iptal edilmiş.");
    case Neden::Diger:
        break;
    }
    return basi + QStringLiteral("sunucunun sertifikası doğrulanamadı (%1).").arg(ayrinti);
}

// Several OpenSSL codes collapse into one reason: a self-signed leaf, a self-signed chain member
// and each missing-issuer case all give TaninmayanKurulus. Any code not listed, X509_V_OK
// included, gives Diger.
GuvenliBaglantiHatasi::Neden GuvenliBaglantiHatasi::openSsl(long dogrulamaSonucu) {
    switch (dogrulamaSonucu) {
    case X509_V_ERR_HOSTNAME_MISMATCH:
    case X509_V_ERR_IP_ADDRESS_MISMATCH:
        return Neden::BaskaAdaVerilmis;
    case X509_V_ERR_CERT_HAS_EXPIRED:
        return Neden::SuresiDolmus;
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return Neden::HenuzGecerliDegil;
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
        return Neden::TaninmayanKurulus;
    case X509_V_ERR_CERT_REVOKED:
        return Neden::IptalEdilmis;
    default:
        return Neden::Diger;
    }
}

QString GuvenliBaglantiHatasi::qt(const QList<QSslError> &hatalar, const QString &sunucu) {
    // An empty list names no certificate to blame, so the text is that of a failed handshake with
    // no detail.
    if (hatalar.isEmpty())
        return elSikisma(QString());
    // Only the first error decides the text: a list holding CertificateExpired and then
    // HostNameMismatch reads as the expiry sentence.
    const QSslError &hata = hatalar.first();
    switch (hata.error()) {
    case QSslError::HostNameMismatch:
        return sertifika(Neden::BaskaAdaVerilmis, sunucu, {});
    case QSslError::CertificateExpired:
        return sertifika(Neden::SuresiDolmus, sunucu, {});
    case QSslError::CertificateNotYetValid:
        return sertifika(Neden::HenuzGecerliDegil, sunucu, {});
    case QSslError::SelfSignedCertificate:
    case QSslError::SelfSignedCertificateInChain:
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
        return sertifika(Neden::TaninmayanKurulus, sunucu, {});
    case QSslError::CertificateRevoked:
        return sertifika(Neden::IptalEdilmis, sunucu, {});
    default:
        return sertifika(Neden::Diger, sunucu, hata.errorString());
    }
}

QString GuvenliBaglantiHatasi::elSikisma(const QString &ayrinti) {
    return basi + QStringLiteral("sunucu şifreli bağlantıya yanıt vermedi")
           + (ayrinti.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(ayrinti))
           + QLatin1Char('.');
}

QString GuvenliBaglantiHatasi::sertifikaDosyasi(const QString &dosya) {
    return basi + QStringLiteral("sertifika dosyası okunamadı (%1).").arg(dosya);
}

void GuvenliBaglantiHatasi::izle(QNetworkReply *cevap) {
    QObject::connect(cevap, &QNetworkReply::sslErrors, cevap,
                     [cevap](const QList<QSslError> &hatalar) {
                         // The host of the reply's URL fills the server slot. The property is set
                         // while the reply is still running, which is why hataMetni can find it
                         // once the reply has failed.
                         cevap->setProperty(sertifikaNedeni, qt(hatalar, cevap->url().host()));
                     });
}

QString GuvenliBaglantiHatasi::hataMetni(const QNetworkReply &cevap) {
    // A stored certificate reason wins. Otherwise a failed handshake is wrapped with the network
    // layer's text as its detail, and any other failure is returned unchanged.
    const QString neden = cevap.property(sertifikaNedeni).toString();
    if (!neden.isEmpty())
        return neden;
    if (cevap.error() == QNetworkReply::SslHandshakeFailedError)
        return elSikisma(cevap.errorString());
    return cevap.errorString();
}
