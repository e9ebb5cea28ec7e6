/*
 * These tests check how IstemciAyarlari::Oku combines the settings file with the --sunucu option
 * into a host, a port and the web, image and setup addresses built from them. They also check that
 * Kullan makes these values the ones the free functions return. Each case writes or removes
 * varnelb2b.ini in a temporary directory, reads it with a given argument list and compares the
 * results. An option replaces the file's whole address, port included. A bad option is reported
 * through the error string and leaves the file's or the default values in place.
 */
#include "IstemciAyarlari.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class IstemciAyarlariTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oku_data();
    void oku();
    void defaultAddresses();
    void certificateFile();
    void settingsInUse();

private:
    QString writeSettings(const QByteArray &content);
    QTemporaryDir m_dir;
};

// The old file is removed first, so no case sees an earlier case's file. Empty content means no
// file at all, not an empty one.
QString IstemciAyarlariTest::writeSettings(const QByteArray &content) {
    const QString path = m_dir.filePath(QStringLiteral("varnelb2b.ini"));
    QFile::remove(path);
    if (!content.isEmpty()) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }
    return path;
}

void IstemciAyarlariTest::oku_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("webAddress");
    QTest::addColumn<bool>("error");

    const QByteArray file = "[Sunucu]\nAdi=b2b.varnel.local\nPort=8080\n";
    const QStringList none{QStringLiteral("varnelb2b")};
    auto args = [](const char *a, const char *b = nullptr) {
        QStringList list{QStringLiteral("varnelb2b"), QString::fromUtf8(a)};
        if (b)
            list.append(QString::fromUtf8(b));
        return list;
    };

    QTest::newRow("no file, no option")
        << QByteArray() << none << "127.0.0.1" << 9090 << "http://127.0.0.1:9090/" << false;
    QTest::newRow("file") << file << none << "b2b.varnel.local" << 8080
                          << "http://b2b.varnel.local:8080/" << false;
    // A non-numeric port in the file quietly falls back to 9090, with no error reported.
    QTest::newRow("file with a bad port keeps the default port")
        << QByteArray("[Sunucu]\nAdi=h\nPort=abc\n") << none << "h" << 9090 << "http://h:9090/"
        << false;
    QTest::newRow("file with a blank host keeps the default host")
        << QByteArray("[Sunucu]\nAdi= \n") << none << "127.0.0.1" << 9090
        << "http://127.0.0.1:9090/" << false;
    // An option with only a host gets 9090, not the file's 8080, because the option replaces the
    // whole address.
    QTest::newRow("host only takes the default port")
        << file << args("--sunucu", "10.0.0.5") << "10.0.0.5" << 9090 << "http://10.0.0.5:9090/"
        << false;
    QTest::newRow("host and port") << QByteArray() << args("--sunucu", "srv:9191") << "srv" << 9191
                                   << "http://srv:9191/" << false;
    QTest::newRow("with equals sign")
        << file << args("--sunucu=srv:9191") << "srv" << 9191 << "http://srv:9191/" << false;
    // The brackets are stripped from the host, and the web address puts them back.
    QTest::newRow("IPv6 in brackets") << QByteArray() << args("--sunucu", "[::1]:9191") << "::1"
                                      << 9191 << "http://[::1]:9191/" << false;
    // Without brackets, "::1" is not split at a colon, so the whole string is the host and the
    // default port applies.
    QTest::newRow("bare IPv6") << QByteArray() << args("--sunucu", "::1") << "::1" << 9090
                               << "http://[::1]:9090/" << false;
    // A bad port in the option discards the whole option. The file's values stay and the error is
    // set.
    QTest::newRow("bad port keeps the file")
        << file << args("--sunucu", "srv:x") << "b2b.varnel.local" << 8080
        << "http://b2b.varnel.local:8080/" << true;
    // 70000 is beyond the largest port, 65535.
    QTest::newRow("port out of range") << QByteArray() << args("--sunucu", "srv:70000")
                                       << "127.0.0.1" << 9090 << "http://127.0.0.1:9090/" << true;
    QTest::newRow("empty port") << QByteArray() << args("--sunucu", "srv:") << "127.0.0.1" << 9090
                                << "http://127.0.0.1:9090/" << true;
    QTest::newRow("no host") << QByteArray() << args("--sunucu", ":9191") << "127.0.0.1" << 9090
                             << "http://127.0.0.1:9090/" << true;
    QTest::newRow("missing value") << QByteArray() << args("--sunucu") << "127.0.0.1" << 9090
                                   << "http://127.0.0.1:9090/" << true;
    QTest::newRow("https with a port") << QByteArray() << args("--sunucu", "https://srv:9443")
                                       << "srv" << 9443 << "https://srv:9443/" << false;
    // The scheme matches in any case and a trailing slash is allowed; with no port, 9090 applies
    // even for https.
    QTest::newRow("https takes the default port") << QByteArray() << args("--sunucu=HTTPS://srv/")
                                                  << "srv" << 9090 << "https://srv:9090/" << false;
    QTest::newRow("https in the file")
        << QByteArray("[Sunucu]\nAdi=https://b2b.varnel.local\nPort=8443\n") << none
        << "b2b.varnel.local" << 8443 << "https://b2b.varnel.local:8443/" << false;
    // A TLS address in the file does not carry over to an option given without a scheme.
    QTest::newRow("a plain option over a TLS file")
        << QByteArray("[Sunucu]\nAdi=https://b2b.varnel.local:8443\n") << args("--sunucu", "srv")
        << "srv" << 9090 << "http://srv:9090/" << false;
    QTest::newRow("http named") << QByteArray() << args("--sunucu", "http://srv:9191/") << "srv"
                                << 9191 << "http://srv:9191/" << false;
    // Only http and https are accepted; any other scheme is an error.
    QTest::newRow("another scheme") << QByteArray() << args("--sunucu", "ftp://srv") << "127.0.0.1"
                                    << 9090 << "http://127.0.0.1:9090/" << true;
    // Anything after the host beyond a slash is refused.
    QTest::newRow("a path after the host")
        << QByteArray() << args("--sunucu", "https://srv/b2b") << "127.0.0.1" << 9090
        << "http://127.0.0.1:9090/" << true;
    // Only --sunucu is read, so a bare argument changes nothing and raises no error.
    QTest::newRow("other arguments are not read") << QByteArray() << args("srv:9191") << "127.0.0.1"
                                                  << 9090 << "http://127.0.0.1:9090/" << false;
}

void IstemciAyarlariTest::oku() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, arguments);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, webAddress);
    QFETCH(bool, error);

    // hata starts out filled in, so an empty result proves Oku cleared it rather than leaving it
    // untouched.
    QString hata = QStringLiteral("stale");
    const IstemciAyarlari ayarlar = IstemciAyarlari::Oku(writeSettings(file), arguments, &hata);
    QCOMPARE(ayarlar.SunucuAdi(), host);
    QCOMPARE(ayarlar.SunucuPortu(), port);
    QCOMPARE(ayarlar.WebAdresi(), webAddress);
    QCOMPARE(!hata.isEmpty(), error);
}

void IstemciAyarlariTest::defaultAddresses() {
    const QStringList none{QStringLiteral("varnelb2b")};
    const IstemciAyarlari defaults = IstemciAyarlari::Oku(writeSettings({}), none);
    // Both addresses are built from the web address: "resimgoster.ashx?id=" and
    // "exe/VarnelSetup.exe" are appended to it.
    QCOMPARE(defaults.ResimAdresi(), QStringLiteral("http://127.0.0.1:9090/resimgoster.ashx?id="));
    QCOMPARE(defaults.KurulumAdresi(), QStringLiteral("http://127.0.0.1:9090/exe/VarnelSetup.exe"));

    const IstemciAyarlari moved = IstemciAyarlari::Oku(
        writeSettings({}), {QStringLiteral("varnelb2b"), QStringLiteral("--sunucu=srv:80")});
    // The setup address follows the server named by the option.
    QCOMPARE(moved.KurulumAdresi(), QStringLiteral("http://srv:80/exe/VarnelSetup.exe"));

    const IstemciAyarlari own = IstemciAyarlari::Oku(
        writeSettings("[Sunucu]\nKurulumAdresi=http://indir.varnel.local/VarnelSetup.exe\n"), none);
    // A KurulumAdresi given in the file is used as it is, not built from the server.
    QCOMPARE(own.KurulumAdresi(), QStringLiteral("http://indir.varnel.local/VarnelSetup.exe"));
}

// A firm's own certificate authority, named beside the settings file or by its full path.
void IstemciAyarlariTest::certificateFile() {
    const QStringList none{QStringLiteral("varnelb2b")};
    // With no entry the result is empty. A bare name is resolved against the settings file's
    // directory, and an absolute path is kept as it is.
    QCOMPARE(IstemciAyarlari::Oku(writeSettings({}), none).SertifikaDosyasi(), QString());
    QCOMPARE(IstemciAyarlari::Oku(writeSettings("[Sunucu]\nSertifikaDosyasi=firma-ca.pem\n"), none)
                 .SertifikaDosyasi(),
             m_dir.filePath(QStringLiteral("firma-ca.pem")));
    QCOMPARE(
        IstemciAyarlari::Oku(writeSettings("[Sunucu]\nSertifikaDosyasi=/etc/varnel/ca.pem\n"), none)
            .SertifikaDosyasi(),
        QStringLiteral("/etc/varnel/ca.pem"));
}

void IstemciAyarlariTest::settingsInUse() {
    // Qt Test runs the slots in their declared order, so the earlier Oku calls have already run
    // here. The defaults still hold because only Kullan changes the settings in use.
    QCOMPARE(SunucuAdi(), QStringLiteral("127.0.0.1"));
    QCOMPARE(SunucuPortu(), 9090);
    IstemciAyarlari::Kullan(IstemciAyarlari::Oku(
        writeSettings({}), {QStringLiteral("varnelb2b"), QStringLiteral("--sunucu=srv:9191")}));
    QCOMPARE(SunucuAdi(), QStringLiteral("srv"));
    QCOMPARE(SunucuPortu(), 9191);
    QCOMPARE(WebAdresi(), QStringLiteral("http://srv:9191/"));
    QCOMPARE(ResimAdresi(), QStringLiteral("http://srv:9191/resimgoster.ashx?id="));
    QCOMPARE(KurulumAdresi(), QStringLiteral("http://srv:9191/exe/VarnelSetup.exe"));
}

// No QApplication is needed, since nothing here uses widgets or an event loop.
QTEST_APPLESS_MAIN(IstemciAyarlariTest)
#include "tst_istemciayarlari.moc"
