#include "TestSunucusu.h"
#include "WireClient.h"

#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString cokFazlaDeneme = u"Çok fazla hatalı deneme. Lütfen 15 dakika sonra tekrar deneyin."_s;

QByteArray girisGovdesi(const QString &bilgisayarId, const QString &ad, const QString &sifre) {
    return "{\"_parameters\":[" + jsonString(bilgisayarId) + ',' + jsonString(ad) + ','
           + jsonString(sifre) + "]}";
}

} // namespace

// Logins against the server binary: failed tries lock a computer or an address out, counted
// in the database; sessions live in the database, so that a restart and a second server on
// the same database keep them.
class TestE2eGiris : public QObject {
    Q_OBJECT

    TestSunucusu m_sunucu;
    std::unique_ptr<SocketEnd> m_uc;

    WireAnswer giris(WireClient &c, const QString &kullanici, const QString &sifre,
                     const QString &bilgisayarId = {}) {
        return c.call(u"GirisYap"_s,
                      girisGovdesi(bilgisayarId.isEmpty() ? TestSunucusu::bilgisayarId(kullanici)
                                                          : bilgisayarId,
                                   kullanici, sifre));
    }

    static WireAnswer sepet(WireEnd &uc, const QString &oturum, int carino) {
        WireClient c(uc);
        c.session = oturum;
        return c.call(u"SepetVer2"_s, QByteArray::number(carino));
    }

    void yurut(const QString &sql) {
        QSqlQuery q(m_sunucu.veritabani());
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }

private Q_SLOTS:
    void initTestCase() {
        if (!m_sunucu.baslat())
            return;
        m_uc = std::make_unique<SocketEnd>(m_sunucu.host(), m_sunucu.port());
    }

    void cleanup() {
        yurut(u"DELETE FROM GIRIS_KILIDI"_s);
        yurut(u"DELETE FROM GIRIS_HATASI"_s);
    }

    // Five wrong passwords for one computer lock it for 15 minutes, the right one included;
    // other computers from the same address go on. The lock ends by itself.
    void bilgisayarKilidi() {
        WireClient c(*m_uc);
        for (int i = 0; i < 5; ++i) {
            const WireAnswer cevap = giris(c, u"DEPO"_s, u"YANLIS"_s);
            QCOMPARE(cevap.status, 200);
            QCOMPARE(cevap.body, QByteArray(R"({"result":[null]})"));
        }
        const WireAnswer kilitli = giris(c, u"DEPO"_s, u"1234"_s);
        QCOMPARE(kilitli.status, 429);
        QCOMPARE(kilitli.error(), cokFazlaDeneme);
        QVERIFY(c.session.isEmpty());
        QVERIFY(c.login(u"BAYI"_s));
        QVERIFY(!c.session.isEmpty());

        // Fifteen minutes later, as the database sees it.
        QSqlQuery gecmis(m_sunucu.veritabani());
        QVERIFY(gecmis.exec(u"UPDATE GIRIS_KILIDI SET BITIS = BITIS - 900001"_s));
        WireClient sonra(*m_uc);
        QVERIFY(sonra.login(u"DEPO"_s));
        QVERIFY(!sonra.session.isEmpty());
    }

    // Twenty failures from one address, with any computer ids, lock the address.
    void adresKilidi() {
        WireClient c(*m_uc);
        for (int i = 0; i < 20; ++i)
            QCOMPARE(giris(c, u"BAYI"_s, u"1234"_s, u"UYDURMA-%1"_s.arg(i)).status, 200);
        const WireAnswer kilitli = giris(c, u"BAYI"_s, u"1234"_s);
        QCOMPARE(kilitli.status, 429);
        QCOMPARE(kilitli.error(), cokFazlaDeneme);
    }

    // The lock outlives a restart of the server.
    void kilitYenidenBaslatmayaDayanir() {
        WireClient c(*m_uc);
        for (int i = 0; i < 5; ++i)
            giris(c, u"KAMPANYASIZ"_s, u"YANLIS"_s);
        m_sunucu.durdur();
        QVERIFY(m_sunucu.baslat());
        m_uc = std::make_unique<SocketEnd>(m_sunucu.host(), m_sunucu.port());
        WireClient sonra(*m_uc);
        QCOMPARE(giris(sonra, u"KAMPANYASIZ"_s, u"1234"_s).status, 429);
    }

    // A session survives a restart of its server and is taken by a second server process on
    // the same database.
    void oturumSunucularArasindaGecerli() {
        WireClient c(*m_uc);
        QVERIFY(c.login(u"BAYI"_s));
        const int carino = c.record[u"fields"_s][u"FCARINO"_s].toInt();
        QCOMPARE(sepet(*m_uc, c.session, carino).status, 200);

        m_sunucu.durdur();
        QVERIFY(m_sunucu.baslat());
        m_uc = std::make_unique<SocketEnd>(m_sunucu.host(), m_sunucu.port());
        QCOMPARE(sepet(*m_uc, c.session, carino).status, 200);

        TestSunucusu::Ayarlar ikinciAyarlar;
        ikinciAyarlar.ortakVeritabani = m_sunucu.veritabaniAdresi();
        TestSunucusu ikinci(ikinciAyarlar);
        QVERIFY(ikinci.baslat());
        SocketEnd ikinciUc(ikinci.host(), ikinci.port());
        QCOMPARE(sepet(ikinciUc, c.session, carino).status, 200);

        // Ended on one server, refused by the other.
        yurut(u"UPDATE KULLANICI SET AKTIF = 0 WHERE ADI = 'BAYI'"_s);
        QCOMPARE(sepet(ikinciUc, c.session, carino).status, 403);
        yurut(u"UPDATE KULLANICI SET AKTIF = 1 WHERE ADI = 'BAYI'"_s);
        QCOMPARE(sepet(*m_uc, c.session, carino).status, 403);
    }

    // Neither the log nor the database holds a password in plain text.
    void sifreHicbirYerdeAcikDegil() {
        WireClient c(*m_uc);
        QVERIFY(c.login(u"BAYI"_s));
        giris(c, u"BAYI"_s, u"GIZLI-SIFRE-99"_s);
        QVERIFY(!m_sunucu.gunluk().contains(u"1234"_s));
        QVERIFY(!m_sunucu.gunluk().contains(u"GIZLI-SIFRE-99"_s));
        QSqlQuery q(m_sunucu.veritabani());
        QVERIFY(q.exec(u"SELECT SIFRE FROM KULLANICI"_s));
        while (q.next())
            QVERIFY2(q.value(0).toString().startsWith(u"$argon2id$"_s),
                     qPrintable(q.value(0).toString()));
    }
};

QTEST_GUILESS_MAIN(TestE2eGiris)
#include "tst_e2e_giris.moc"
