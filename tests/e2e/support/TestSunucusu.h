#pragma once

#include <QHash>
#include <QProcess>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVariantMap>

// The real varnelb2b-server for one end-to-end test: a temporary folder, a database with
// small demo data, computer registrations for the demo users, and the server process on a
// free loopback port, stopped again when the object goes.
//
// The database is a SQLite file in the temporary folder; when the test runs for PostgreSQL
// (VARNEL_TEST_BACKEND=postgresql) it is a fresh database in the cluster that VARNEL_TEST_PG
// names (scripts/test starts one), dropped again at the end.
//
// In a Qt Test:
//     TestSunucusu m_sunucu;                      // a member of the test class
//     void initTestCase() { if (!m_sunucu.baslat()) return; }
// baslat() reports its own failure (or the skip of a PostgreSQL run without a cluster) to
// Qt Test. Then log in with bilgisayarId("BAYI") and talk to host():port().
class TestSunucusu {
public:
    struct Ayarlar {
        int stokSayisi = 300;
        quint64 tohum = 7;
        // Each gets the computer ID bilgisayarId(user).
        QStringList kullanicilar{QStringLiteral("BAYI"), QStringLiteral("DEPO"),
                                 QStringLiteral("KAMPANYASIZ"), QStringLiteral("TEMSILCI"),
                                 QStringLiteral("YETKILI")};
        // When set, this machine's own computer ID (the one the client computes) is
        // registered for that user as well.
        QString buBilgisayarKullanicisi;
        // Further options of the serve command, such as --row-limit 50.
        QStringList sunucuSecenekleri;
        // The database of another TestSunucusu (its veritabaniAdresi()), served by this one
        // too, as several servers share one database; it is neither prepared nor dropped here.
        QString ortakVeritabani;
    };

    TestSunucusu();
    explicit TestSunucusu(Ayarlar ayarlar);
    ~TestSunucusu();
    TestSunucusu(const TestSunucusu &) = delete;
    TestSunucusu &operator=(const TestSunucusu &) = delete;

    // Prepares the database and starts the server. False after reporting the failure (or
    // the skip) to Qt Test; the caller returns.
    bool baslat();
    // SIGTERM, then kill after a few seconds. baslat() may start it again on the same data.
    void durdur();
    bool calisiyorMu() const;

    QString host() const { return QStringLiteral("127.0.0.1"); }
    quint16 port() const { return m_port; }
    // The second port of the web endpoints, with --web-port among the serve options; else 0.
    quint16 webPort() const { return m_webPort; }
    // HOST:PORT, as the client's --sunucu option takes it.
    QString adres() const;
    // The computer ID registered for a user of Ayarlar::kullanicilar.
    static QString bilgisayarId(const QString &kullanici);
    // The varnelb2b-server executable.
    static QString program();

    bool postgresqlMi() const;
    // sqlite:PATH or postgresql://..., as the server's --db option takes it.
    const QString &veritabaniAdresi() const { return m_adres; }
    // An open connection to the test database for this thread, to check rows directly.
    QSqlDatabase veritabani();
    // One query on that connection, `degerler` bound to its placeholders in order:
    // the first value of the first row as a whole number, -1 when the query fails or finds
    // no row;
    int sayi(const QString &sorgu, const QVariantList &degerler = {});
    // the values of the first row, empty likewise;
    QVariantList satir(const QString &sorgu, const QVariantList &degerler = {});
    // the first row as column name in capitals → value, empty likewise;
    QVariantMap kayit(const QString &sorgu, const QVariantList &degerler = {});
    // the first value of every row.
    QVariantList sutun(const QString &sorgu, const QVariantList &degerler = {});
    // One statement that changes rows; false, with the database's message as a warning, when
    // it fails.
    bool yaz(const QString &sorgu, const QVariantList &degerler = {});

    // One command of the server program on this test's database (--db added), with the given
    // standard input: its exit code (-1 when it did not end) and what it printed.
    struct KomutSonucu {
        int cikis = -1;
        QString cikti;
    };
    KomutSonucu komut(QStringList argumanlar, const QByteArray &girdi = {}) const;
    // The same with no database of its own (keygen, --version).
    static KomutSonucu surecCalistir(const QStringList &argumanlar, const QByteArray &girdi);

    // What the server wrote to its standard error: one line per request.
    QString gunluk() const;
    // The requests of this server method in the log so far.
    int cagriSayisi(QStringView metot) const;
    QString klasor() const { return m_klasor.path(); }

private:
    QString veritabaniHazirla();
    QString komutCalistir(const QStringList &argumanlar) const;
    QString sunucuyuBaslat();

    Ayarlar m_ayarlar;
    QTemporaryDir m_klasor;
    QString m_adres;
    QString m_pgAd; // the PostgreSQL database made for this test
    bool m_hazir = false;
    QProcess m_surec;
    quint16 m_port = 0;
    quint16 m_webPort = 0;
    QHash<Qt::HANDLE, QString> m_baglantilar; // connection name per thread
};
