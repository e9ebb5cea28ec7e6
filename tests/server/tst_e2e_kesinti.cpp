#include "TestSunucusu.h"
#include "WireClient.h"

#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

// The database goes away under a running server (PostgreSQL restarting: here its connections
// cut and new ones refused for a while): calls meanwhile get 503 and write nothing, the server
// connects again by itself, and the dealer's session and basket are still there.
class TestE2eKesinti : public QObject {
    Q_OBJECT

    // One worker, so that the one connection cut is the one the next call uses.
    TestSunucusu m_sunucu{{300, 7, {u"BAYI"_s}, {}, {u"--workers"_s, u"1"_s}, {}}};
    std::unique_ptr<SocketEnd> m_uc;

    // The server's connections end as they do when PostgreSQL restarts; each is gone when
    // this returns.
    int baglantilariKes() {
        return m_sunucu.sayi(
            u"SELECT COUNT(pg_terminate_backend(pid, 10000)) FROM pg_stat_activity "
            "WHERE datname = current_database() AND pid <> pg_backend_pid()"_s);
    }

    // Whether the test database takes new connections; the test's own stays open. Said from
    // another database, since no session may shut the door of its own.
    void baglantiKabul(bool kabul) {
        const QString ad = m_sunucu.satir(u"SELECT current_database()"_s).value(0).toString();
        {
            QSqlDatabase yonetim =
                QSqlDatabase::cloneDatabase(m_sunucu.veritabani(), u"kesinti-yonetim"_s);
            yonetim.setDatabaseName(u"postgres"_s);
            QVERIFY2(yonetim.open(), qPrintable(yonetim.lastError().text()));
            QSqlQuery q(yonetim);
            QVERIFY2(q.exec(u"ALTER DATABASE \"%1\" WITH ALLOW_CONNECTIONS %2"_s.arg(
                         ad, kabul ? u"true"_s : u"false"_s)),
                     qPrintable(q.lastError().text()));
        }
        QSqlDatabase::removeDatabase(u"kesinti-yonetim"_s);
    }

    QByteArray parametreler(const WireClient &c, const QList<QByteArray> &degerler) {
        QByteArray govde =
            "{\"_parameters\":[" + QJsonDocument(c.record).toJson(QJsonDocument::Compact);
        for (const QByteArray &d : degerler)
            govde += ',' + d;
        return govde + "]}";
    }

private Q_SLOTS:
    void initTestCase() {
        if (!m_sunucu.baslat())
            return;
        if (!m_sunucu.postgresqlMi())
            QSKIP("a SQLite file does not go away under the server");
        m_uc = std::make_unique<SocketEnd>(m_sunucu.host(), m_sunucu.port());
    }

    void siparisVeritabaniDonunceBirKezAlinir() {
        WireClient c(*m_uc);
        QVERIFY(c.login(u"BAYI"_s));
        const QByteArray carino = QByteArray::number(c.record[u"fields"_s][u"FCARINO"_s].toInt());
        QVERIFY(QSqlQuery(m_sunucu.veritabani())
                    .exec(u"DELETE FROM SEPET WHERE CARINO = "_s + QString::fromLatin1(carino)));
        const int stok = m_sunucu.sayi(u"SELECT MIN(STOKNO) FROM STOK WHERE AKTIF = 1"_s);
        const int firma =
            m_sunucu.sayi(u"SELECT MIN(SIRANO) FROM KARGO_FIRMA WHERE KARGOID = 1 AND AKTIF = 1"_s);
        QCOMPARE(c.call(u"SepetEkle2"_s,
                        parametreler(c, {carino, QByteArray::number(stok), R"("B")", R"("A")", "2",
                                         "20", "0", "0", "0", "0", "0", "0", "0"}))
                     .status,
                 200);
        QCOMPARE(m_sunucu.sayi(u"UPDATE SEPET SET SEC = 1 WHERE CARINO = ? RETURNING 1"_s,
                               {carino.toInt()}),
                 1);
        const QByteArray siparis =
            parametreler(c, {carino, "1", "1", R"("kesinti")", "0", QByteArray::number(firma)});
        const QString sayim = u"SELECT COUNT(*) FROM SIPARIS WHERE ACIKLAMA = 'kesinti'"_s;

        baglantiKabul(false);
        QVERIFY(baglantilariKes() >= 1);
        // The first call finds its connection cut, the second cannot open a new one.
        for (int i = 0; i < 2; ++i) {
            const WireAnswer kesik = c.call(u"SiparisKaydet"_s, siparis);
            QCOMPARE(kesik.status, 503);
            QVERIFY2(kesik.error().contains(u"veritabanına ulaşamıyor"_s),
                     qPrintable(kesik.error()));
        }
        QCOMPARE(m_uc->send("GET", "/health", {}, {}).status, 503);
        baglantiKabul(true);
        QCOMPARE(m_sunucu.sayi(sayim), 0);
        QCOMPARE(m_sunucu.sayi(u"SELECT COUNT(*) FROM SEPET WHERE CARINO = ? AND SEC = 1"_s,
                               {carino.toInt()}),
                 1);

        const WireAnswer yeniden = c.call(u"SiparisKaydet"_s, siparis);
        QCOMPARE(yeniden.status, 200);
        QCOMPARE(yeniden.body, QByteArray(R"({"result":[true]})"));
        QCOMPARE(m_sunucu.sayi(sayim), 1);
        QCOMPARE(m_uc->send("GET", "/health", {}, {}).status, 200);
    }
};

QTEST_GUILESS_MAIN(TestE2eKesinti)
#include "tst_e2e_kesinti.moc"
