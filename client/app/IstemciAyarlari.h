#pragma once

#include <QString>
#include <QStringList>

// Where the client finds its server: the application server's host and port (the firm's web
// pages are served from the same address) and the address of the setup download. Read from
// the client settings file, section [Sunucu] with the keys Adi, Port and KurulumAdresi, then
// from "--sunucu HOST[:PORT]" (or "--sunucu=HOST[:PORT]") on the command line.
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
    QString WebAdresi() const;   // "http://HOST:PORT/"
    QString ResimAdresi() const; // picture address without the stock number
    QString KurulumAdresi() const;

private:
    QString m_sunucu = QStringLiteral("127.0.0.1");
    int m_port = varsayilanPort;
    QString m_kurulumAdresi; // empty: below the web root
};

// The settings in use, as every window reads them.
QString SunucuAdi();
int SunucuPortu();
QString WebAdresi();
QString ResimAdresi();
QString KurulumAdresi();
