/*
 * Runs the server program for one test and gives the test direct access to its database. baslat()
 * prepares the database once: either the shared address from Ayarlar, a new PostgreSQL database
 * made through the cluster connection, or a SQLite file in the temporary folder. It then fills
 * that database with the init and register commands, which go through surecCalistir. After that it
 * starts serve on port 0 and reads the chosen port from the server's standard output. m_hazir
 * limits preparation to the first successful baslat(), so durdur() and then baslat() serve the
 * same data again. The query helpers run prepared statements on one connection per thread, which
 * veritabani() opens on first use. The destructor stops the process, removes those connections and
 * drops the PostgreSQL database only if this object made it.
 */
#include "TestSunucusu.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <csignal>

#include <sys/prctl.h>

#ifndef VARNEL_SERVER_BINARY
#error "VARNEL_SERVER_BINARY must name the varnelb2b-server executable"
#endif

namespace {

// Limits, in milliseconds, for one command run to its end, for the server to start and print its
// listening line, and for each wait while stopping it.
constexpr int KomutSuresiMs = 120'000;
constexpr int AcilisSuresiMs = 30'000;
constexpr int KapanisSuresiMs = 5'000;

bool postgresqlIstendi() {
    return qEnvironmentVariable("VARNEL_TEST_BACKEND") == QLatin1String("postgresql");
}

QString pgKume() {
    return qEnvironmentVariable("VARNEL_TEST_PG");
}

QString adresDegistir(const QString &adres, const QString &veritabani) {
    QUrl url(adres);
    url.setPath(u'/' + veritabani);
    return url.toString();
}

// Opens a connection by the server's address forms.
QSqlDatabase baglan(const QString &adres, const QString &ad) {
    QSqlDatabase db;
    if (adres.startsWith(QLatin1String("sqlite:"))) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ad);
        // mid(7) drops the seven characters of "sqlite:" and leaves the file path.
        db.setDatabaseName(adres.mid(7));
        // A connection waits up to 10 s for a lock held by the server process instead of failing
        // at once.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    } else {
        const QUrl url(adres);
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), ad);
        db.setHostName(url.host());
        // 5432 is used when the address names no port.
        db.setPort(url.port(5432));
        db.setUserName(url.userName(QUrl::FullyDecoded));
        db.setPassword(url.password(QUrl::FullyDecoded));
        // The path is "/name"; the leading slash is dropped to get the database name.
        db.setDatabaseName(url.path().mid(1));
    }
    // The result of open() is not returned; callers check isOpen() or the error of their query.
    db.open();
    return db;
}

// One statement on the cluster's own database, outside a transaction (CREATE and DROP
// DATABASE refuse to run inside one). An empty text when it went through.
QString kumedeCalistir(const QString &sql) {
    // A random connection name, so each call has its own connection, which is removed again below.
    const QString ad =
        QStringLiteral("varnel-e2e-kume-%1").arg(QRandomGenerator::global()->generate());
    QString hata;
    {
        QSqlDatabase db = baglan(pgKume(), ad);
        if (!db.isOpen())
            hata = db.lastError().text();
        else if (QSqlQuery q(db); !q.exec(sql))
            hata = q.lastError().text();
    }
    QSqlDatabase::removeDatabase(ad);
    return hata;
}

// Binds the values by position, in the order given. Returns false when prepare or exec fails, and
// the error stays in q.lastError().
bool calistir(QSqlQuery &q, const QString &sorgu, const QVariantList &degerler) {
    if (!q.prepare(sorgu))
        return false;
    for (const QVariant &deger : degerler)
        q.addBindValue(deger);
    return q.exec();
}

void bildir(const QString &hata) {
    // Marks the running Qt Test function as failed, with the message prefixed by "test server: ".
    QTest::qFail(qPrintable(QStringLiteral("test server: ") + hata), __FILE__, __LINE__);
}

} // namespace

TestSunucusu::TestSunucusu()
    : TestSunucusu(Ayarlar()) {}

TestSunucusu::TestSunucusu(Ayarlar ayarlar)
    : m_ayarlar(std::move(ayarlar)) {}

TestSunucusu::~TestSunucusu() {
    // The server is stopped first, so it no longer holds the database while the connections go and
    // the database is dropped.
    durdur();
    for (const QString &ad : std::as_const(m_baglantilar)) {
        // database(ad, false) fetches the named connection without opening it again.
        QSqlDatabase::database(ad, false).close();
        QSqlDatabase::removeDatabase(ad);
    }
    // m_pgAd is set only when this object created the database, so a shared database
    // (ortakVeritabani) or a SQLite file is never dropped here. WITH (FORCE) ends sessions that
    // are still connected to it.
    if (!m_pgAd.isEmpty()) {
        const QString hata =
            kumedeCalistir(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_pgAd));
        if (!hata.isEmpty())
            qWarning("test server: could not drop %s: %s", qPrintable(m_pgAd), qPrintable(hata));
    }
}

bool TestSunucusu::postgresqlMi() const {
    return postgresqlIstendi();
}

QString TestSunucusu::bilgisayarId(const QString &kullanici) {
    return QStringLiteral("E2E-") + kullanici;
}

QString TestSunucusu::program() {
    return QStringLiteral(VARNEL_SERVER_BINARY);
}

QString TestSunucusu::adres() const {
    return host() + u':' + QString::number(m_port);
}

bool TestSunucusu::baslat() {
    if (postgresqlIstendi() && pgKume().isEmpty()) {
        QTest::qSkip("VARNEL_TEST_PG is not set (scripts/test starts a cluster and sets it)",
                     __FILE__, __LINE__);
        return false;
    }
    if (!m_klasor.isValid()) {
        bildir(QStringLiteral("no temporary folder"));
        return false;
    }
    QString hata;
    // Preparation runs once per object. If it fails, m_hazir stays false and the next baslat()
    // tries again.
    if (!m_hazir) {
        hata = veritabaniHazirla();
        m_hazir = hata.isEmpty();
    }
    if (hata.isEmpty())
        hata = sunucuyuBaslat();
    if (!hata.isEmpty()) {
        bildir(hata);
        return false;
    }
    return true;
}

QString TestSunucusu::veritabaniHazirla() {
    // A shared database is used as it is: no init or register, and m_pgAd stays empty.
    if (!m_ayarlar.ortakVeritabani.isEmpty()) {
        m_adres = m_ayarlar.ortakVeritabani;
        return {};
    }
    if (postgresqlIstendi()) {
        // The process ID and a random number keep the name apart between parallel test processes
        // and objects.
        m_pgAd = QStringLiteral("varnel_e2e_%1_%2")
                     .arg(QCoreApplication::applicationPid())
                     .arg(QRandomGenerator::global()->generate());
        if (const QString hata = kumedeCalistir(QStringLiteral("CREATE DATABASE ") + m_pgAd);
            !hata.isEmpty()) {
            // Cleared so the destructor does not try to drop a database that was never made.
            m_pgAd.clear();
            return QStringLiteral("cannot create the test database: ") + hata;
        }
        m_adres = adresDegistir(pgKume(), m_pgAd);
    } else {
        m_adres = QStringLiteral("sqlite:") + m_klasor.filePath(QStringLiteral("varnel.db"));
    }
    QString hata = komutCalistir({QStringLiteral("init"), QStringLiteral("--db"), m_adres,
                                  QStringLiteral("--demo"), QStringLiteral("--items"),
                                  QString::number(m_ayarlar.stokSayisi), QStringLiteral("--seed"),
                                  QString::number(m_ayarlar.tohum)});
    // hata is checked at the top of each round, so the first failing command stops the loop. The
    // last register's error is caught by the check after the loop.
    for (const QString &kullanici : std::as_const(m_ayarlar.kullanicilar)) {
        if (!hata.isEmpty())
            return hata;
        hata = komutCalistir({QStringLiteral("register"), QStringLiteral("--db"), m_adres,
                              QStringLiteral("--user"), kullanici, QStringLiteral("--computer-id"),
                              bilgisayarId(kullanici)});
    }
    if (hata.isEmpty() && !m_ayarlar.buBilgisayarKullanicisi.isEmpty())
        hata = komutCalistir({QStringLiteral("register"), QStringLiteral("--db"), m_adres,
                              QStringLiteral("--user"), m_ayarlar.buBilgisayarKullanicisi,
                              QStringLiteral("--this-computer")});
    return hata;
}

// Runs one command of the server program to its end; its output when it fails.
QString TestSunucusu::komutCalistir(const QStringList &argumanlar) const {
    // No --db is added here; the callers put it among the arguments themselves.
    const KomutSonucu sonuc = surecCalistir(argumanlar, {});
    if (sonuc.cikis == 0)
        return {};
    return QStringLiteral("varnelb2b-server %1 failed (%2):\n%3")
        .arg(argumanlar.first())
        .arg(sonuc.cikis)
        .arg(sonuc.cikti);
}

TestSunucusu::KomutSonucu TestSunucusu::komut(QStringList argumanlar,
                                              const QByteArray &girdi) const {
    // --db and the address go after the caller's arguments.
    argumanlar << QStringLiteral("--db") << m_adres;
    return surecCalistir(argumanlar, girdi);
}

TestSunucusu::KomutSonucu TestSunucusu::surecCalistir(const QStringList &argumanlar,
                                                      const QByteArray &girdi) {
    QProcess surec;
    // Standard output and standard error arrive merged in one readAll().
    surec.setProcessChannelMode(QProcess::MergedChannels);
    surec.start(program(), argumanlar);
    surec.write(girdi);
    // Closing the write channel gives a command that reads standard input the end of its input.
    surec.closeWriteChannel();
    const bool bitti = surec.waitForFinished(KomutSuresiMs);
    if (!bitti)
        surec.kill();
    // A timeout or a crash reports exit code -1 and appends the process error text to the output.
    const bool tamam = bitti && surec.exitStatus() == QProcess::NormalExit;
    return {tamam ? surec.exitCode() : -1,
            QString::fromUtf8(surec.readAll()) + (tamam ? QString() : surec.errorString())};
}

QString TestSunucusu::sunucuyuBaslat() {
    // If the server is already running, nothing happens and the ports stay as they are.
    if (calisiyorMu())
        return {};
    // The request log goes to a file: a pipe nobody reads while a test blocks on a call
    // would fill up and stall the server.
    m_surec.setStandardErrorFile(m_klasor.filePath(QStringLiteral("sunucu.log")),
                                 QIODevice::Append);
    QStringList argumanlar{QStringLiteral("serve"),
                           QStringLiteral("--db"),
                           m_adres,
                           QStringLiteral("--listen"),
                           host(),
                           QStringLiteral("--port"),
                           QStringLiteral("0")};
    // The server goes with the test process, also when that ends without its destructors
    // (a crash, a timeout, a process exit).
    m_surec.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // The options from Ayarlar come after the fixed serve arguments.
    m_surec.start(program(), argumanlar + m_ayarlar.sunucuSecenekleri);
    if (!m_surec.waitForStarted(AcilisSuresiMs))
        return QStringLiteral("cannot start %1: %2").arg(program(), m_surec.errorString());

    static const QRegularExpression dinliyor(QStringLiteral("listening on [^\\s]+:(\\d+)"));
    static const QRegularExpression web(QStringLiteral("web endpoints also on [^\\s]+:(\\d+)"));
    // When --web-port was passed, start-up also waits for the web endpoints line.
    const bool webIstendi = m_ayarlar.sunucuSecenekleri.contains(QLatin1String("--web-port"));
    QByteArray cikti;
    const QDeadlineTimer sure(AcilisSuresiMs);
    while (!sure.hasExpired()) {
        // The 100 ms poll lets the deadline and an early exit be checked even when no output
        // arrives.
        m_surec.waitForReadyRead(100);
        // Output is collected across reads, so a line that arrives in pieces still matches.
        cikti += m_surec.readAllStandardOutput();
        const QString metin = QString::fromUtf8(cikti);
        const QRegularExpressionMatch eslesme = dinliyor.match(metin);
        const QRegularExpressionMatch webEslesme = web.match(metin);
        if (eslesme.hasMatch() && (webEslesme.hasMatch() || !webIstendi)) {
            m_port = quint16(eslesme.captured(1).toUInt());
            // Without a web match the capture is empty, and toUInt() gives 0.
            m_webPort = quint16(webEslesme.captured(1).toUInt());
            return {};
        }
        if (m_surec.state() == QProcess::NotRunning)
            break;
    }
    // On a timeout or an exit before listening, the process is stopped and both its standard
    // output and the log are returned.
    durdur();
    return QStringLiteral("the server did not start listening\n%1%2")
        .arg(QString::fromUtf8(cikti), gunluk());
}

void TestSunucusu::durdur() {
    if (m_surec.state() == QProcess::NotRunning)
        return;
    m_surec.terminate();
    if (!m_surec.waitForFinished(KapanisSuresiMs)) {
        m_surec.kill();
        m_surec.waitForFinished(KapanisSuresiMs);
    }
    // The ports read 0 while the server is stopped.
    m_port = 0;
    m_webPort = 0;
}

bool TestSunucusu::calisiyorMu() const {
    return m_surec.state() == QProcess::Running;
}

QSqlDatabase TestSunucusu::veritabani() {
    // A Qt SQL connection may only be used in the thread that created it, so each thread gets its
    // own. The name is built from this object and the thread, so two TestSunucusu objects never
    // share one.
    const Qt::HANDLE is = QThread::currentThreadId();
    if (const auto ad = m_baglantilar.constFind(is); ad != m_baglantilar.constEnd())
        return QSqlDatabase::database(*ad);
    const QString ad = QStringLiteral("varnel-e2e-%1-%2").arg(quintptr(this)).arg(quintptr(is));
    m_baglantilar.insert(is, ad);
    return baglan(m_adres, ad);
}

QString TestSunucusu::gunluk() const {
    QFile dosya(m_klasor.filePath(QStringLiteral("sunucu.log")));
    return dosya.open(QIODevice::ReadOnly) ? QString::fromUtf8(dosya.readAll()) : QString();
}

int TestSunucusu::sayi(const QString &sorgu, const QVariantList &degerler) {
    QSqlQuery q(veritabani());
    // Gives -1 for a failed query or no row. A first value that is not a number reads as 0.
    return calistir(q, sorgu, degerler) && q.next() ? q.value(0).toInt() : -1;
}

QVariantList TestSunucusu::satir(const QString &sorgu, const QVariantList &degerler) {
    QSqlQuery q(veritabani());
    QVariantList sonuc;
    if (calistir(q, sorgu, degerler) && q.next()) {
        for (int i = 0; i < q.record().count(); ++i)
            sonuc << q.value(i);
    }
    return sonuc;
}

QVariantMap TestSunucusu::kayit(const QString &sorgu, const QVariantList &degerler) {
    QSqlQuery q(veritabani());
    QVariantMap sonuc;
    if (calistir(q, sorgu, degerler) && q.next()) {
        for (int i = 0; i < q.record().count(); ++i)
            sonuc.insert(q.record().fieldName(i).toUpper(), q.value(i));
    }
    return sonuc;
}

QVariantList TestSunucusu::sutun(const QString &sorgu, const QVariantList &degerler) {
    QSqlQuery q(veritabani());
    QVariantList sonuc;
    if (calistir(q, sorgu, degerler)) {
        while (q.next())
            sonuc << q.value(0);
    }
    return sonuc;
}

bool TestSunucusu::yaz(const QString &sorgu, const QVariantList &degerler) {
    QSqlQuery q(veritabani());
    if (calistir(q, sorgu, degerler))
        return true;
    qWarning("%s", qPrintable(q.lastError().text()));
    return false;
}

int TestSunucusu::cagriSayisi(QStringView metot) const {
    // Counts matches over the whole log. The word boundaries stop "Giris" from counting lines of
    // "GirisYap".
    return int(gunluk().count(QRegularExpression(QStringLiteral("\\b%1\\b").arg(metot))));
}
