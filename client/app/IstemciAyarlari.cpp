/*
 * Builds the client's server settings from defaults, the settings file and the command line, and
 * holds the set in use. Oku reads the [Sunucu] group, parses the address with sunucuCoz, resolves
 * file names against the settings file's folder, then lets the last --sunucu replace the address.
 * Kullan copies a set into one process-wide object that Gecerli and the free functions read. The
 * address getters build their URLs from host, port and scheme.
 */
#include "IstemciAyarlari.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

#include <optional>

namespace {

const QString sunucuSecenegi = QStringLiteral("--sunucu");

struct SunucuAdresi {
    QString host;
    std::optional<int> port;
    bool sifreli = false;
};

// Accepts only a whole number from 1 to 65535: "8080" gives 8080; "0", "70000" and "80a" give
// none.
std::optional<int> portOf(const QString &text) {
    bool ok = false;
    const int port = text.toInt(&ok);
    if (!ok || port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

// HOST, HOST:PORT, [IPv6] or [IPv6]:PORT, each optionally after http:// or https:// and
// before a final slash; a bare IPv6 address is all host.
std::optional<SunucuAdresi> sunucuCoz(QString text) {
    bool sifreli = false;
    for (const auto &[sema, tls] : {std::pair{QStringLiteral("https://"), true},
                                    std::pair{QStringLiteral("http://"), false}}) {
        if (text.startsWith(sema, Qt::CaseInsensitive)) {
            sifreli = tls;
            text = text.mid(sema.size());
            if (text.endsWith(u'/'))
                text.chop(1);
        }
    }
    QString host = text;
    std::optional<QString> port;
    // "[::1]:9443" gives host "::1" and port "9443"; "[::1]x" is refused, and "[::1]" has no port.
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        if (close < 0)
            return std::nullopt;
        host = text.mid(1, close - 1);
        const QString rest = text.mid(close + 1);
        if (!rest.isEmpty() && !rest.startsWith(u':'))
            return std::nullopt;
        if (!rest.isEmpty())
            port = rest.mid(1);
    } else if (text.count(u':') == 1) {
        host = text.section(u':', 0, 0);
        port = text.section(u':', 1);
    }
    SunucuAdresi adres{host.trimmed(), std::nullopt, sifreli};
    // An empty host, as from ":9090" or an empty Adi, or a host holding a slash is refused.
    if (adres.host.isEmpty() || adres.host.contains(u'/'))
        return std::nullopt;
    if (port) {
        adres.port = portOf(*port);
        if (!adres.port)
            return std::nullopt;
    }
    return adres;
}

// The value of the last --sunucu, if there is one.
std::optional<QString> sunucuArgumani(const QStringList &arguments, QString *hata) {
    std::optional<QString> value;
    // Index 0 is the program itself. Each later --sunucu replaces the one before: "--sunucu a
    // --sunucu=b" gives "b".
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == sunucuSecenegi) {
            // A --sunucu with no value after it sets the error and drops any value already read.
            if (i + 1 == arguments.size()) {
                *hata = QString::fromUtf8("--sunucu için [https://]HOST[:PORT] gerekli");
                return std::nullopt;
            }
            value = arguments[++i];
        } else if (argument.startsWith(sunucuSecenegi + u'=')) {
            value = argument.mid(sunucuSecenegi.size() + 1);
        }
    }
    return value;
}

// A function-local static, so the object exists from its first use.
IstemciAyarlari &gecerliAyarlar() {
    static IstemciAyarlari ayarlar;
    return ayarlar;
}

} // namespace

IstemciAyarlari IstemciAyarlari::Oku(const QString &ayarDosyasi, const QStringList &arguments,
                                     QString *hata) {
    QString yokSay;
    // With no `hata` given, problems go to a local string, so the code below can write them
    // unconditionally.
    QString &sorun = hata ? *hata : yokSay;
    sorun.clear();

    IstemciAyarlari ayarlar;
    const auto adresiKullan = [&ayarlar](const SunucuAdresi &adres) {
        ayarlar.m_sunucu = adres.host;
        ayarlar.m_port = adres.port.value_or(ayarlar.m_port);
        ayarlar.m_sifreli = adres.sifreli;
    };
    QSettings dosya(ayarDosyasi, QSettings::IniFormat);
    dosya.beginGroup(QStringLiteral("Sunucu"));
    // The port is read before the address so that an Adi without a port keeps it: Adi "srv" with
    // Port 8080 gives srv:8080, while Adi "srv:7000" gives port 7000. A missing or bad Port gives
    // 9090.
    ayarlar.m_port =
        portOf(dosya.value(QStringLiteral("Port")).toString()).value_or(varsayilanPort);
    const QString sunucuAdi = dosya.value(QStringLiteral("Adi")).toString().trimmed();
    if (const std::optional<SunucuAdresi> adres = sunucuCoz(sunucuAdi))
        adresiKullan(*adres);
    else if (!sunucuAdi.isEmpty())
        ayarlar.m_sunucu = sunucuAdi;
    const auto dosyaYolu = [&](const char *anahtar) {
        const QString ad = dosya.value(QLatin1String(anahtar)).toString().trimmed();
        // A relative name is joined to the settings file's folder; an absolute name is kept as it
        // is; an empty name stays empty.
        return ad.isEmpty() ? ad : QFileInfo(ayarDosyasi).absoluteDir().absoluteFilePath(ad);
    };
    ayarlar.m_sertifikaDosyasi = dosyaYolu("SertifikaDosyasi");
    ayarlar.m_guncellemeAnahtari = dosyaYolu("GuncellemeAnahtari");
    ayarlar.m_kurulumAdresi = dosya.value(QStringLiteral("KurulumAdresi")).toString().trimmed();

    const std::optional<QString> sunucu = sunucuArgumani(arguments, &sorun);
    if (!sunucu)
        return ayarlar;
    if (const std::optional<SunucuAdresi> adres = sunucuCoz(*sunucu)) {
        // A command-line address without a port falls back to 9090, not to the file's Port:
        // "--sunucu srv" gives srv:9090 even with Port 8080.
        ayarlar.m_port = varsayilanPort;
        adresiKullan(*adres);
    } else {
        // A malformed value leaves everything read from the file as it was and is only described.
        sorun = QString::fromUtf8("--sunucu [https://]HOST[:PORT] bekler, verilen: ") + *sunucu;
    }
    return ayarlar;
}

const IstemciAyarlari &IstemciAyarlari::Gecerli() {
    return gecerliAyarlar();
}

void IstemciAyarlari::Kullan(const IstemciAyarlari &ayarlar) {
    gecerliAyarlar() = ayarlar;
}

QString IstemciAyarlari::WebAdresi() const {
    QUrl url;
    url.setScheme(m_sifreli ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(m_sunucu);
    url.setPort(m_port);
    url.setPath(QStringLiteral("/"));
    return url.toString();
}

QString IstemciAyarlari::ResimAdresi() const {
    // The address ends in "id=", so a number appended completes the query.
    return WebAdresi() + QStringLiteral("resimgoster.ashx?id=");
}

QString IstemciAyarlari::KurulumAdresi() const {
    return m_kurulumAdresi.isEmpty() ? WebAdresi() + QStringLiteral("exe/VarnelSetup.exe")
                                     : m_kurulumAdresi;
}

// Each free function reads Gecerli on every call, so it reflects the last Kullan.
QString SunucuAdi() {
    return IstemciAyarlari::Gecerli().SunucuAdi();
}
int SunucuPortu() {
    return IstemciAyarlari::Gecerli().SunucuPortu();
}
bool SunucuSifreli() {
    return IstemciAyarlari::Gecerli().SunucuSifreli();
}
QString SertifikaDosyasi() {
    return IstemciAyarlari::Gecerli().SertifikaDosyasi();
}
QString WebAdresi() {
    return IstemciAyarlari::Gecerli().WebAdresi();
}
QString ResimAdresi() {
    return IstemciAyarlari::Gecerli().ResimAdresi();
}
QString KurulumAdresi() {
    return IstemciAyarlari::Gecerli().KurulumAdresi();
}
QString GuncellemeAnahtari() {
    return IstemciAyarlari::Gecerli().GuncellemeAnahtari();
}
