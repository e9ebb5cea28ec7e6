#pragma once

#include <QString>
#include <QStringList>

// Where the client finds its server: the application server's host and port, plain or over
// TLS (the firm's web pages are served from the same address), the certificate file of a
// firm's own certificate authority, the address of the setup download and the public key
// that its signature must verify with. Read from the client settings file, section [Sunucu]
// with the keys Adi ([https://]HOST[:PORT]), Port, SertifikaDosyasi, KurulumAdresi and
// GuncellemeAnahtari, then from "--sunucu [https://]HOST[:PORT]" (or "--sunucu=...") on the
// command line.
class IstemciAyarlari {
public:
    static constexpr int varsayilanPort = 9090;

    // The defaults, overridden by the settings file, overridden by the command line. A
    // malformed --sunucu is left out and described in *hata; *hata is emptied otherwise.
    static IstemciAyarlari Oku(const QString &ayarDosyasi, const QStringList &arguments,
                               QString *hata = nullptr);

    // The settings in use; set once at start-up, before background jobs read them.
    static const IstemciAyarlari &Gecerli();
    static void Kullan(const IstemciAyarlari &ayarlar);

    QString SunucuAdi() const { return m_sunucu; }
    int SunucuPortu() const { return m_port; }
    // The server is reached over TLS (https://).
    bool SunucuSifreli() const { return m_sifreli; }
    // PEM file of the certificate authorities to trust instead of the system's; empty: the
    // system's. A relative name is taken from the settings file's folder.
    QString SertifikaDosyasi() const { return m_sertifikaDosyasi; }
    QString WebAdresi() const;   // "http://HOST:PORT/", or https
    QString ResimAdresi() const; // picture address without the stock number
    QString KurulumAdresi() const;
    // The public key file of keygen that a downloaded setup's signature must verify with;
    // empty: the key the program was built with. A relative name is taken from the settings
    // file's folder.
    QString GuncellemeAnahtari() const { return m_guncellemeAnahtari; }

private:
    QString m_sunucu = QStringLiteral("127.0.0.1");
    int m_port = varsayilanPort;
    bool m_sifreli = false;
    QString m_sertifikaDosyasi;
    QString m_kurulumAdresi; // empty: below the web root
    QString m_guncellemeAnahtari;
};

// The settings in use, as every window reads them.
QString SunucuAdi();
int SunucuPortu();
bool SunucuSifreli();
QString SertifikaDosyasi();
QString WebAdresi();
QString ResimAdresi();
QString KurulumAdresi();
QString GuncellemeAnahtari();
