// The client's update against the real server: a setup published with the firm's signature
// is downloaded by a version 1 client, verified, started silently, and installs a client of
// version 2 into the user's folder; a setup that was changed after signing, or signed with
// another key, is never started.
#include "TestSunucusu.h"

#include <GuncellemeImzasi.h>
#include <IstemciAyarlari.h>
#include <ProgramiSonlandir.h>
#include <ScriptedMessageBoxes.h>
#include <Tdosyaindir.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray oku(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool yaz(const QString &yol, const QByteArray &icerik) {
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    return f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size();
}

QString calistir(const QString &program, const QStringList &argumanlar) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, argumanlar);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAll()).trimmed();
}

} // namespace

class GuncellemeTest : public QObject {
    Q_OBJECT

    TestSunucusu m_sunucu;
    QTemporaryDir m_klasor;
    std::unique_ptr<ScriptedMessageBoxes> m_kutular;
    int m_sonlandirma = 0;

    QString yol(const QString &ad) const { return m_klasor.filePath(ad); }
    QString kurulanIstemci() const { return yol(u"veri/varnelb2b/program/bin/varnelb2b"_s); }

    // The setup as the package makes it: the setup's header, then the program packed.
    QByteArray kurulumYap() {
        const QString paket = yol(u"paket"_s);
        QDir().mkpath(paket + u"/bin"_s);
        if (!QFile::copy(QStringLiteral(VARNEL_SURUM2_ISTEMCI), paket + u"/bin/varnelb2b"_s))
            return {};
        yaz(paket + u"/share/applications/varnelb2b.desktop"_s,
            oku(QStringLiteral(VARNEL_PAKETLEME_DIR "/varnelb2b.desktop")));
        calistir(u"tar"_s, {u"czf"_s, yol(u"yuk.tgz"_s), u"-C"_s, paket, u"."_s});
        QByteArray baslik = oku(QStringLiteral(VARNEL_PAKETLEME_DIR "/installer-header.sh.in"));
        baslik.replace("@CPACK_PACKAGE_NAME@", "varnelb2b")
            .replace("@CPACK_PACKAGE_VERSION@", "2.0")
            .replace("@CPACK_AT_SIGN@", "@");
        baslik.replace("###CPACK_HEADER_LENGTH###", QByteArray::number(baslik.count('\n') + 1));
        return baslik + oku(yol(u"yuk.tgz"_s));
    }

    // The client's settings: the test's server, and the public key the setup must verify with.
    void ayarla(const QString &anahtar) {
        yaz(yol(u"ayarlar.ini"_s), "[Sunucu]\nGuncellemeAnahtari=" + anahtar.toUtf8() + '\n');
        IstemciAyarlari::Kullan(IstemciAyarlari::Oku(yol(u"ayarlar.ini"_s),
                                                     {u"tst"_s, u"--sunucu"_s, m_sunucu.adres()}));
    }

    void guncelle() {
        m_sonlandirma = 0;
        auto pencere = Tdosyaindir::Yeni(nullptr, 2);
        pencere->show();
        QTRY_COMPARE_WITH_TIMEOUT(m_sonlandirma, 1, 60000);
    }

private Q_SLOTS:
    void initTestCase() {
        if (!m_sunucu.baslat())
            return;
        qputenv("XDG_DATA_HOME", yol(u"veri"_s).toUtf8());
        sonlandirmaKancasi() = [this] { ++m_sonlandirma; };
        QCOMPARE(TestSunucusu::surecCalistir({u"keygen"_s, yol(u"firma"_s)}, {}).cikis, 0);
        QCOMPARE(TestSunucusu::surecCalistir({u"keygen"_s, yol(u"baska"_s)}, {}).cikis, 0);
        const QByteArray kurulum = kurulumYap();
        QVERIFY(kurulum.size() > 1000);
        QVERIFY(yaz(yol(u"VarnelSetup.exe"_s), kurulum));
        const auto yayin = m_sunucu.komut({u"publish"_s, u"setup"_s, u"--version"_s, u"2"_s,
                                           u"--key"_s, yol(u"firma"_s), yol(u"VarnelSetup.exe"_s)});
        QVERIFY2(yayin.cikis == 0, qPrintable(yayin.cikti));
    }

    void init() {
        m_kutular = std::make_unique<ScriptedMessageBoxes>();
        QDir(yol(u"veri"_s)).removeRecursively();
    }

    void cleanup() {
        QProcess::execute(u"pkill"_s, {u"-f"_s, kurulanIstemci()});
        m_kutular.reset();
    }

    void cleanupTestCase() { sonlandirmaKancasi() = nullptr; }

    // Version 1 downloads, verifies and starts the setup silently, and ends; the setup installs
    // version 2 in the user's folder, puts it in the desktop's menu and starts it. Version 2 is
    // what the server expects now, so the installed client logs in without an update.
    void dogrulananKurulumKurulur() {
        ayarla(yol(u"firma.pub"_s));
        guncelle();
        QVERIFY(m_kutular->shown().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(kurulanIstemci()).isExecutable(), 30000);
        QCOMPARE(calistir(kurulanIstemci(), {u"--version"_s}), u"varnelb2b 2.0"_s);
        const QByteArray menudeki = "Exec=" + kurulanIstemci().toUtf8();
        QTRY_VERIFY_WITH_TIMEOUT(
            oku(yol(u"veri/applications/varnelb2b.desktop"_s)).contains(menudeki), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(QProcess::execute(u"pgrep"_s, {u"-f"_s, kurulanIstemci()}) == 0,
                                 10000);
        QSqlQuery surum(m_sunucu.veritabani());
        QVERIFY(surum.exec(u"SELECT DEGER FROM AYAR WHERE ANAHTAR = 'BEKLENENSURUM'"_s)
                && surum.next());
        QCOMPARE(surum.value(0).toString(), u"2"_s);
    }

    // Nothing is started when the setup's signature does not verify.
    void dogrulanmayanKurulumBaslatilmaz_data() {
        QTest::addColumn<QString>("durum");
        QTest::newRow("imzadan sonra degismis") << u"degismis"_s;
        QTest::newRow("baska anahtarla") << u"baska"_s;
    }
    void dogrulanmayanKurulumBaslatilmaz() {
        QFETCH(QString, durum);
        QSqlQuery q(m_sunucu.veritabani());
        if (durum == QLatin1String("degismis")) {
            QVERIFY(q.exec(u"UPDATE YAYIN_DOSYASI SET ICERIK = IMZA"_s));
            ayarla(yol(u"firma.pub"_s));
        } else {
            ayarla(yol(u"baska.pub"_s));
        }
        guncelle();
        QCOMPARE(m_kutular->shown().size(), 1);
        QVERIFY(m_kutular->shown().first().text.contains(u"imzası doğrulanamadı"_s));
        QVERIFY(!QFile::exists(Tdosyaindir::KurulumDosyasi()));
        QVERIFY(!QFile::exists(kurulanIstemci()));
    }
};

QTEST_MAIN(GuncellemeTest)
#include "tst_guncelleme.moc"
