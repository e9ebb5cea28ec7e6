#pragma once

#include <QString>
#include <QTemporaryDir>

// Throwaway certificates made with the openssl command in a temporary folder: a test
// certificate authority, another one that nobody trusts, and server certificates for TLS
// tests, valid, for another name, from the unknown authority or expired.
class TestSertifikalari {
public:
    struct Sertifika {
        QString sertifika; // PEM chain
        QString anahtar;   // PEM private key
    };
    enum class Tur { Gecerli, SuresiDolmus, BilinmeyenKurulus };

    TestSertifikalari();

    // Makes both authorities; false with the reason in hata().
    bool hazirla();
    QString hata() const { return m_hata; }
    // The test authority's certificate, for the client's certificate file setting.
    QString kurulus() const;

    // A server certificate for these subject alternative names ("IP:127.0.0.1,DNS:localhost");
    // empty fields when openssl failed (hata() says why).
    Sertifika olustur(const QString &ad, const QString &altAdlar, Tur tur = Tur::Gecerli);

private:
    bool openssl(const QStringList &argumanlar);
    QString yol(const QString &ad) const { return m_klasor.filePath(ad); }
    bool kurulusYap(const QString &ad);

    QTemporaryDir m_klasor;
    QString m_hata;
};
