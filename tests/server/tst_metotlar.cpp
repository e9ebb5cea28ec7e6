#include "CagriTablosu.h"
#include "MetotOrtami.h"

#include <QJsonDocument>
#include <QTest>

// The method handlers on a demo database, called through the dispatcher: the same tables of
// calls that tst_e2e_cagri sends to the server binary.
class TestMetotlar : public QObject {
    Q_OBJECT

    MetotOrtami m_ortam;

private Q_SLOTS:
    void initTestCase() {
        if (!m_ortam.kur())
            return;
    }

    void cagri_data() { CagriTablosu::cagrilar(); }
    void cagri() { CagriTablosu::calistir(m_ortam, m_ortam.ornekler(), m_ortam.db()); }

    void yetki_data() { CagriTablosu::yetkiler(); }
    void yetki() { CagriTablosu::calistir(m_ortam, m_ortam.ornekler(), m_ortam.db()); }

    // The suggestions are the search's first rows, priced alike, for whoever asks.
    void oneriAramaninIlkSatirlari_data() {
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<QString>("metin");
        QTest::newRow("bayi, ortak kelime") << QStringLiteral("BAYI") << QStringLiteral("fren");
        QTest::newRow("temsilci, az sonuç") << QStringLiteral("YETKILI") << QStringLiteral("disk");
        QTest::newRow("kampanyasız bayi")
            << QStringLiteral("KAMPANYASIZ") << QStringLiteral("filtre");
    }
    void oneriAramaninIlkSatirlari() {
        QFETCH(QString, kullanici);
        QFETCH(QString, metin);
        WireClient c(m_ortam);
        QVERIFY(c.login(kullanici));
        const QByteArray govde = "{\"_parameters\":[" + jsonString(metin) + ','
                                 + QJsonDocument(c.record).toJson(QJsonDocument::Compact) + "]}";
        const WireAnswer arama = c.call(QStringLiteral("StokAraGetir"), govde);
        const WireAnswer oneri = c.call(QStringLiteral("StokOneriGetir"), govde);
        QCOMPARE(arama.status, 200);
        QCOMPARE(oneri.status, 200);
        const DataTable hepsi = arama.table(0);
        const DataTable ilkler = oneri.table(0);
        QCOMPARE(ilkler.columnCount(), hepsi.columnCount());
        QCOMPARE(ilkler.rowCount(), std::min(hepsi.rowCount(), 20));
        QVERIFY(ilkler.rowCount() > 0);
        for (int r = 0; r < ilkler.rowCount(); ++r) {
            for (int k = 0; k < hepsi.columnCount(); ++k) {
                if (hepsi.column(k).name != QLatin1String("KESIK"))
                    QCOMPARE(ilkler.value(r, k), hepsi.value(r, k));
            }
        }
    }
};

QTEST_MAIN(TestMetotlar)
#include "tst_metotlar.moc"
