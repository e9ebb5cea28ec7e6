#include "CagriTablosu.h"
#include "TestOrnekleri.h"
#include "TestSunucusu.h"
#include "WireClient.h"

#include <QTest>

// The tables of calls sent to the real server binary over its socket.
class TestE2eCagri : public QObject {
    Q_OBJECT

    TestSunucusu m_sunucu{{300, 7, CagriTablosu::kullanicilar(), {}, {}}};
    std::unique_ptr<SocketEnd> m_uc;
    TestOrnekleri m_ornekler;

private Q_SLOTS:
    void initTestCase() {
        if (!m_sunucu.baslat())
            return;
        m_uc = std::make_unique<SocketEnd>(m_sunucu.host(), m_sunucu.port());
        m_ornekler = TestOrnekleri::bul(m_sunucu.veritabani());
        QVERIFY2(m_ornekler.eksik().isEmpty(), qPrintable(m_ornekler.eksik()));
    }

    void cagri_data() { CagriTablosu::cagrilar(); }
    void cagri() { CagriTablosu::calistir(*m_uc, m_ornekler, m_sunucu.veritabani()); }

    void yetki_data() { CagriTablosu::yetkiler(); }
    void yetki() { CagriTablosu::calistir(*m_uc, m_ornekler, m_sunucu.veritabani()); }

    // After every refusal above, the process still runs and answers.
    void cleanupTestCase() {
        QVERIFY(m_sunucu.calisiyorMu());
        WireClient istemci(*m_uc);
        QVERIFY(istemci.login(TestSunucusu::bilgisayarId(QStringLiteral("BAYI"))));
    }
};

QTEST_GUILESS_MAIN(TestE2eCagri)
#include "tst_e2e_cagri.moc"
