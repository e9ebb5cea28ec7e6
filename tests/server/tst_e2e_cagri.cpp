#include "TestSunucusu.h"
#include "WireClient.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTest>

// The real server binary driven over its socket.
class TestE2eCagri : public QObject {
    Q_OBJECT

    TestSunucusu m_sunucu;

private Q_SLOTS:
    void initTestCase() {
        if (!m_sunucu.baslat())
            return;
    }

    void girisKayitliBilgisayar() {
        WireClient istemci(m_sunucu.host(), m_sunucu.port());
        const WireAnswer cevap =
            istemci.call(QStringLiteral("BuyukGetir"),
                         jsonString(TestSunucusu::bilgisayarId(QStringLiteral("BAYI"))));
        QCOMPARE(cevap.status, 200);
        const QJsonObject alanlar = cevap.resultAt(0)[QStringLiteral("fields")].toObject();
        QCOMPARE(alanlar.value(QStringLiteral("FADI")).toString(), QStringLiteral("BAYI"));
        QCOMPARE(alanlar.value(QStringLiteral("FVarmi")).toBool(), true);
        QSqlQuery q(m_sunucu.veritabani());
        QVERIFY(q.exec(QStringLiteral("SELECT CARINO FROM KULLANICI WHERE ADI = 'BAYI'"))
                && q.next());
        QCOMPARE(alanlar.value(QStringLiteral("FCARINO")).toInt(), q.value(0).toInt());
    }
};

QTEST_GUILESS_MAIN(TestE2eCagri)
#include "tst_e2e_cagri.moc"
