#include "MetotOrtami.h"
#include "TestSunucusu.h"

#include <QJsonDocument>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

// Logins and sessions through the dispatcher on a demo database: what a session needs, how it
// ends, and that nothing a stranger sends is stored.
class TestOturum : public QObject {
    Q_OBJECT

    MetotOrtami m_ortam;

    qint64 sayi(const QString &sql, const QVariantList &degerler = {}) {
        QSqlQuery q(m_ortam.db());
        q.prepare(sql);
        for (const QVariant &d : degerler)
            q.addBindValue(d);
        return q.exec() && q.next() ? q.value(0).toLongLong() : -1;
    }

    void yurut(const QString &sql) {
        QSqlQuery q(m_ortam.db());
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }

    // A dealer's own basket, which needs a bound session.
    WireAnswer sepet(WireClient &c) {
        return c.call(QStringLiteral("SepetVer2"), QByteArray::number(m_ortam.ornekler().cari));
    }

private Q_SLOTS:
    void initTestCase() {
        if (!m_ortam.kur())
            return;
    }

    void cleanup() {
        yurut(QStringLiteral("UPDATE KULLANICI SET AKTIF = 1 WHERE ADI <> 'PASIF'"));
        yurut(QStringLiteral("UPDATE BILGISAYAR SET AKTIF = 1"));
        yurut(QStringLiteral("UPDATE CARI SET AKTIF = 1 WHERE CARINO = %1")
                  .arg(m_ortam.ornekler().cari));
    }

    // BuyukGetir tells what the client needs before a password and binds nothing: no
    // method that needs a session answers after it.
    void bagliMetotlarGiristenOnceCevapVermez() {
        WireClient c(m_ortam);
        const WireAnswer on =
            c.call(QStringLiteral("BuyukGetir"),
                   jsonString(TestSunucusu::bilgisayarId(QStringLiteral("BAYI"))));
        QCOMPARE(on.status, 200);
        QVERIFY(on.pragma.isEmpty());
        int bagli = 0;
        for (const MethodEntry &metot : m_ortam.tablo().entries()) {
            if (metot.access != Access::Bound)
                continue;
            ++bagli;
            const WireAnswer cevap = c.call(metot.name);
            QVERIFY2(cevap.status == 403, qPrintable(metot.name));
        }
        QVERIFY(bagli > 30);
    }

    // Made-up and replayed ids are refused and leave nothing behind.
    void uydurmaOturumlarSaklanmaz() {
        const qint64 once = sayi(QStringLiteral("SELECT COUNT(*) FROM OTURUM"));
        WireClient c(m_ortam);
        for (int i = 0; i < 10000; ++i) {
            c.session = QStringLiteral("%1.%2.%3").arg(i).arg(i * 7).arg(i * 13);
            QCOMPARE(c.call(QStringLiteral("TeslimVer")).status, 403);
        }
        c.session.clear();
        for (int i = 0; i < 100; ++i)
            QCOMPARE(c.call(QStringLiteral("TeslimVer")).status, 200);
        QCOMPARE(sayi(QStringLiteral("SELECT COUNT(*) FROM OTURUM")), once);
    }

    // Only a hash of the id is stored, and a new login gives a new id.
    void kimlikOzetiSaklanir() {
        WireClient c(m_ortam);
        QVERIFY(c.login(QStringLiteral("BAYI")));
        const QString ilk = c.session;
        QVERIFY(!ilk.isEmpty());
        QCOMPARE(sayi(QStringLiteral("SELECT COUNT(*) FROM OTURUM WHERE OZET = ?"),
                      {VeritabaniOturumlari::ozet(ilk)}),
                 1);
        QCOMPARE(sayi(QStringLiteral("SELECT COUNT(*) FROM OTURUM WHERE OZET = ?"), {ilk}), 0);
        QVERIFY(c.login(QStringLiteral("BAYI")));
        QVERIFY(c.session != ilk);
        QCOMPARE(sayi(QStringLiteral("SELECT COUNT(*) FROM OTURUM WHERE OZET = ?"),
                      {VeritabaniOturumlari::ozet(ilk)}),
                 0);
    }

    // Closing the user, the computer or the customer ends the session at its next call.
    void pasiflestirmeOturumuBitirir_data() {
        QTest::addColumn<QString>("degisiklik");
        QTest::newRow("kullanici") << QStringLiteral("UPDATE KULLANICI SET AKTIF = 0 WHERE ADI = "
                                                     "'BAYI'");
        QTest::newRow("bilgisayar") << QStringLiteral("UPDATE BILGISAYAR SET AKTIF = 0 WHERE "
                                                      "BILGISAYARID = 'E2E-BAYI'");
        QTest::newRow("cari") << QStringLiteral(
            "UPDATE CARI SET AKTIF = 0 WHERE CARINO = "
            "(SELECT CARINO FROM KULLANICI WHERE ADI = 'BAYI')");
    }
    void pasiflestirmeOturumuBitirir() {
        QFETCH(QString, degisiklik);
        WireClient c(m_ortam);
        QVERIFY(c.login(QStringLiteral("BAYI")));
        QCOMPARE(sepet(c).status, 200);
        yurut(degisiklik);
        const WireAnswer cevap = sepet(c);
        QCOMPARE(cevap.status, 403);
        QVERIFY(cevap.body.startsWith("{\"SessionExpired\":"));
        QCOMPARE(sayi(QStringLiteral("SELECT COUNT(*) FROM OTURUM WHERE OZET = ?"),
                      {VeritabaniOturumlari::ozet(c.session)}),
                 0);
        // A login then gives the record but binds no session.
        QVERIFY(c.login(QStringLiteral("BAYI")));
        QCOMPARE(c.record[u"fields"_s][u"FAKTIF"_s].toInt(), 0);
    }

    // An idle session ends after the inactivity time, any session after its lifetime.
    void sureler_data() {
        QTest::addColumn<QString>("sutun");
        QTest::addColumn<qint64>("gecenMs");
        QTest::addColumn<bool>("canli");
        const qint64 saat = 3600 * 1000;
        QTest::newRow("11 saat bos") << QStringLiteral("SONKULLANIM") << 11 * saat << true;
        QTest::newRow("13 saat bos") << QStringLiteral("SONKULLANIM") << 13 * saat << false;
        QTest::newRow("6 gunluk") << QStringLiteral("OLUSTURMA") << 6 * 24 * saat << true;
        QTest::newRow("8 gunluk") << QStringLiteral("OLUSTURMA") << 8 * 24 * saat << false;
    }
    void sureler() {
        QFETCH(QString, sutun);
        QFETCH(qint64, gecenMs);
        QFETCH(bool, canli);
        WireClient c(m_ortam);
        QVERIFY(c.login(QStringLiteral("BAYI")));
        QSqlQuery q(m_ortam.db());
        q.prepare(QStringLiteral("UPDATE OTURUM SET %1 = %1 - ? WHERE OZET = ?").arg(sutun));
        q.addBindValue(gecenMs);
        q.addBindValue(VeritabaniOturumlari::ozet(c.session));
        QVERIFY(q.exec());
        QCOMPARE(sepet(c).status, canli ? 200 : 403);
    }

    // A representative's session follows the customer it works for, within its rights only.
    void temsilcininCarisi() {
        WireClient c(m_ortam);
        QVERIFY(c.login(QStringLiteral("TEMSILCI")));
        const QString oturum = VeritabaniOturumlari::ozet(c.session);
        const QString carisi = QStringLiteral("SELECT CARINO FROM OTURUM WHERE OZET = ?");
        QCOMPARE(sayi(carisi, {oturum}), 0);
        const int kendi = int(sayi(QStringLiteral(
            "SELECT MIN(c.CARINO) FROM CARI c JOIN KULLANICI k ON k.SATICINO = c.SATICINO "
            "WHERE k.ADI = 'TEMSILCI' AND c.AKTIF = 1")));
        const int yabanci = int(sayi(QStringLiteral(
            "SELECT MIN(c.CARINO) FROM CARI c WHERE c.SATICINO <> (SELECT SATICINO FROM "
            "KULLANICI WHERE ADI = 'TEMSILCI')")));
        const auto ara = [&](int carino) {
            QJsonObject kayit = c.record;
            QJsonObject alanlar = kayit[u"fields"_s].toObject();
            alanlar[u"FCARINO"_s] = carino;
            kayit[u"fields"_s] = alanlar;
            return c.call(QStringLiteral("StokAraGetir"),
                          R"({"_parameters":["fren",)"
                              + QJsonDocument(kayit).toJson(QJsonDocument::Compact) + "]}");
        };
        QCOMPARE(ara(kendi).status, 200);
        QCOMPARE(sayi(carisi, {oturum}), kendi);
        QCOMPARE(ara(yabanci).status, 403);
        QCOMPARE(sayi(carisi, {oturum}), kendi);
    }

    // Strangers cannot ask an address's worth of computer ids without pause.
    void onBilgiSiniri() {
        m_ortam.istemciAdresi = "10.9.8.7";
        WireClient c(m_ortam);
        for (int i = 0; i < 60; ++i)
            QCOMPARE(c.call(QStringLiteral("BuyukGetir"), jsonString(QString::number(i))).status,
                     200);
        const WireAnswer cevap = c.call(QStringLiteral("BuyukGetir"), R"("61")");
        QCOMPARE(cevap.status, 429);
        QVERIFY(cevap.error().contains(u"Çok fazla istek"_s));
        m_ortam.istemciAdresi = "10.9.8.6";
        QCOMPARE(c.call(QStringLiteral("BuyukGetir"), R"("62")").status, 200);
        m_ortam.istemciAdresi = "127.0.0.1";
    }
};

QTEST_MAIN(TestOturum)
#include "tst_oturum.moc"
