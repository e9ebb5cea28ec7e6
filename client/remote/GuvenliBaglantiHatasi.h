#pragma once

#include <QList>
#include <QSslError>
#include <QString>

class QNetworkReply;

// Why a TLS connection to the server was not made, in the words the user reads. A
// certificate that is not trusted is always a failed connection.
namespace GuvenliBaglantiHatasi {

enum class Neden {
    BaskaAdaVerilmis,
    SuresiDolmus,
    HenuzGecerliDegil,
    TaninmayanKurulus,
    IptalEdilmis,
    Diger
};

QString sertifika(Neden neden, const QString &sunucu, const QString &ayrinti);
// The reason of OpenSSL's verification result (X509_V_ERR_...).
Neden openSsl(long dogrulamaSonucu);
// The first of Qt's certificate errors, for pictures and the update download.
QString qt(const QList<QSslError> &hatalar, const QString &sunucu);

// The handshake itself failed, for example because the port speaks plain HTTP.
QString elSikisma(const QString &ayrinti);
QString sertifikaDosyasi(const QString &dosya);

// For web requests: notes on the reply why its certificate was refused...
void izle(QNetworkReply *cevap);
// ...so that its failure reads in these words, or else in the network layer's own.
QString hataMetni(const QNetworkReply &cevap);

} // namespace GuvenliBaglantiHatasi
