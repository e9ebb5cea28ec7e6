#include "TestSunucusu.h"
#include "WireClient.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

// The command line of varnelb2b-server: what it says and the exit code it ends with, for
// good and bad arguments and for databases that are not there or not reachable.
class TestE2eKomut : public QObject {
    Q_OBJECT

    TestSunucusu m_sunucu;
    QTemporaryDir m_klasor;

private Q_SLOTS:
    void initTestCase() {
        if (!m_sunucu.baslat())
            return;
        for (const auto &[ad, icerik] : {std::pair{"bilinmeyen.conf", "# yorum\nrenk = mavi\n"},
                                         std::pair{"kotu.conf", "row-limit = bes\n"}}) {
            QFile f(m_klasor.filePath(QLatin1String(ad)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(icerik);
        }
    }

    void komut_data() {
        QTest::addColumn<QStringList>("argumanlar");
        QTest::addColumn<int>("cikis");
        QTest::addColumn<QString>("beklenen");
        const auto satir = [](const char *ad, const QString &argumanlar, int cikis,
                              const char *beklenen) {
            QTest::newRow(ad) << argumanlar.split(u' ', Qt::SkipEmptyParts) << cikis
                              << QString::fromUtf8(beklenen);
        };
        satir("komutsuz", {}, 2, "no command given");
        satir("bilinmeyen komut", QStringLiteral("frob"), 2, "unknown command \"frob\"");
        satir("yardim", QStringLiteral("serve --help"), 0, "usage:");
        satir("bozuk adres", QStringLiteral("init --db mysql://x"), 1, "bad database address");
        satir("demosuz items", QStringLiteral("init --db {YENI} --items 5"), 2,
              "--items, --customers and --seed go with --demo");
        satir("items sifir", QStringLiteral("init --db {YENI} --demo --items 0"), 2,
              "--items takes a whole number");
        satir("elliden az cari", QStringLiteral("init --db {YENI} --demo --customers 49"), 2,
              "--customers takes a whole number from 50");
        satir("init yeniden", QStringLiteral("init --db {DB}"), 0, "at schema version ");
        satir("demo dolu veritabanina", QStringLiteral("init --db {DB} --demo"), 1,
              "already holds data");
        satir("kayit kullanicisiz", QStringLiteral("register --db {DB} --computer-id X"), 2,
              "needs --user");
        satir("kayit iki kimlik",
              QStringLiteral("register --db {DB} --user BAYI --computer-id X --this-computer"), 2,
              "either --computer-id");
        satir("kayit bilinmeyen kullanici",
              QStringLiteral("register --db {DB} --user YOK --computer-id X"), 1,
              "there is no user \"YOK\"");
        satir("kayit olmayan veritabani",
              QStringLiteral("register --db {YENI} --user BAYI --computer-id X"), 1,
              "not initialised");
        satir("sunucu olmayan veritabani", QStringLiteral("serve --db {YENI} --port 0"), 1,
              "not initialised");
        satir("sunucu ulasilamayan veritabani",
              QStringLiteral("serve --db postgresql://varnel:GIZLISIFRE@127.0.0.1:1/x --port 0"), 1,
              "cannot open database postgresql://varnel@127.0.0.1:1/x");
        satir("sunucu kotu port", QStringLiteral("serve --db {DB} --port 70000"), 2,
              "a port is a whole number");
        satir("sunucu kotu oturum suresi", QStringLiteral("serve --db {DB} --session-timeout 0"), 2,
              "--session-timeout");
        satir("sunucu kotu limit asimi kurali",
              QStringLiteral("serve --db {DB} --over-limit maybe"), 2,
              "--over-limit takes warn or refuse");
        satir("sunucu kotu vekil", QStringLiteral("serve --db {DB} --trusted-proxy 10.0.0.5,lb"), 2,
              "--trusted-proxy takes IP addresses, not \"lb\"");
        satir("sunucu fazla arguman", QStringLiteral("serve --db {DB} fazla"), 2,
              "unexpected argument \"fazla\"");
        satir("sunucu dolu port", QStringLiteral("serve --db {DB} --port {PORT}"), 1,
              "cannot listen on 127.0.0.1:{PORT}");
        satir("surum", QStringLiteral("--version"), 0, "varnelb2b-server 1.");
        satir("yapilandirma yok", QStringLiteral("serve --db {DB} --config {KLASOR}/yok.conf"), 2,
              "cannot read the configuration");
        satir("yapilandirma bilinmeyen anahtar",
              QStringLiteral("serve --db {DB} --config {KLASOR}/bilinmeyen.conf"), 2,
              "bilinmeyen.conf line 2: unknown key \"renk\"");
        satir("yapilandirma kotu deger",
              QStringLiteral("serve --db {DB} --config {KLASOR}/kotu.conf"), 2,
              "--row-limit takes a whole number");
        satir("yedek olmayan dosya geri yuklenmez",
              QStringLiteral("restore {KLASOR}/kotu.conf --db {DB}"), 1, "is not a backup of");
        satir("anahtar var olanin ustune yazilmaz", QStringLiteral("keygen {KLASOR}/kotu.conf"), 1,
              "exists already");
    }
    void komut() {
        QFETCH(QStringList, argumanlar);
        QFETCH(int, cikis);
        QFETCH(QString, beklenen);
        const QString yeni = m_klasor.filePath(QStringLiteral("yeni.db"));
        const auto doldur = [&](QString metin) {
            return metin.replace(QLatin1String("{DB}"), m_sunucu.veritabaniAdresi())
                .replace(QLatin1String("{YENI}"), QStringLiteral("sqlite:") + yeni)
                .replace(QLatin1String("{PORT}"), QString::number(m_sunucu.port()))
                .replace(QLatin1String("{KLASOR}"), m_klasor.path());
        };
        for (QString &arguman : argumanlar)
            arguman = doldur(arguman);

        QProcess komut;
        komut.setProcessChannelMode(QProcess::MergedChannels);
        komut.start(TestSunucusu::program(), argumanlar);
        QVERIFY(komut.waitForFinished(60'000));
        const QString cikti = QString::fromUtf8(komut.readAll());
        QVERIFY2(komut.exitCode() == cikis, qPrintable(cikti));
        QVERIFY2(cikti.contains(doldur(beklenen)), qPrintable(cikti));
        QVERIFY2(!cikti.contains(QLatin1String("GIZLISIFRE")), qPrintable(cikti));
        // Only init makes a database.
        QVERIFY(!QFileInfo::exists(yeni));
        QVERIFY(m_sunucu.calisiyorMu());
    }

    // A configuration file sets any option; the command line wins over it.
    void yapilandirmaDosyasi() {
        const QString dosya = m_klasor.filePath(QStringLiteral("sunucu.conf"));
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("# the test's server\nrow-limit = 3\nlisten = 10.255.255.1\n\nworkers=2\n");
        f.close();
        TestSunucusu sunucu(
            {300, 7, {QStringLiteral("BAYI")}, {}, {QStringLiteral("--config"), dosya}});
        if (!sunucu.baslat())
            return;
        SocketEnd uc(sunucu.host(), sunucu.port());
        WireClient c(uc);
        QVERIFY(c.login(QStringLiteral("BAYI")));
        const WireAnswer ara =
            c.call(QStringLiteral("StokAraGetir"),
                   R"({"_parameters":["fren",)"
                       + QJsonDocument(c.record).toJson(QJsonDocument::Compact) + "]}");
        QCOMPARE(ara.table(0).rowCount(), 3);
        QCOMPARE(uc.send("GET", "/health", {}, {}).status, 200);
    }

    // A backup taken while the server runs brings the data back; the server answers on.
    void yedekVeGeriYukleme() {
        const QString yedek = m_klasor.filePath(QStringLiteral("yedek.bin"));
        const auto al = m_sunucu.komut({QStringLiteral("backup"), yedek});
        QVERIFY2(al.cikis == 0, qPrintable(al.cikti));
        const int sepet = m_sunucu.sayi(QStringLiteral("SELECT COUNT(*) FROM SEPET"));
        QVERIFY(sepet > 0);
        QSqlQuery sil(m_sunucu.veritabani());
        QVERIFY(sil.exec(QStringLiteral("DELETE FROM SEPET")));
        m_sunucu.durdur();
        const auto yukle = m_sunucu.komut({QStringLiteral("restore"), yedek});
        QVERIFY2(yukle.cikis == 0, qPrintable(yukle.cikti));
        QVERIFY(m_sunucu.baslat());
        QCOMPARE(m_sunucu.sayi(QStringLiteral("SELECT COUNT(*) FROM SEPET")), sepet);
    }

    // --web-port: the web endpoints also on a second port, the methods only on the first.
    void ikinciWebPortu() {
        TestSunucusu sunucu({300, 7, {}, {}, {QStringLiteral("--web-port"), QStringLiteral("0")}});
        if (!sunucu.baslat())
            return;
        QVERIFY(sunucu.webPort() != 0 && sunucu.webPort() != sunucu.port());
        QSqlQuery q(sunucu.veritabani());
        QVERIFY(q.exec(QStringLiteral("SELECT MIN(STOKNO) FROM STOK_RESIM")) && q.next());
        const QByteArray resim = "/resimgoster.ashx?id=" + q.value(0).toByteArray();
        const QByteArray metot = "/datasnap/rest/TServerMethods1/%22KargoVer%22/";
        SocketEnd web(sunucu.host(), sunucu.webPort());
        SocketEnd ana(sunucu.host(), sunucu.port());
        QCOMPARE(web.send("GET", resim, {}, {}).status, 200);
        QCOMPARE(ana.send("GET", resim, {}, {}).status, 200);
        QCOMPARE(web.send("POST", metot, {}, {}).status, 404);
        QCOMPARE(ana.send("POST", metot, {}, {}).status, 200);
    }
};

QTEST_GUILESS_MAIN(TestE2eKomut)
#include "tst_e2e_komut.moc"
