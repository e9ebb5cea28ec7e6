// The sales representative console's customer lists on a demo database, beyond their
// answers' form: the order in which the customers come.
#include "MetotOrtami.h"
#include "TestSunucusu.h"

#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {

QStringList adlar(const char *virgullu) {
    return QString::fromUtf8(virgullu).split(u',');
}

} // namespace

class TestTemsilci : public QObject {
    Q_OBJECT

    MetotOrtami m_ortam;

    // Adds active customers of the representative TEMSILCI, in the given order, each found by
    // the search text etiket.
    bool cariEkle(const QStringList &adlar, const QString &etiket) {
        QSqlQuery q(m_ortam.db());
        for (const QString &ad : adlar) {
            q.prepare(QStringLiteral("INSERT INTO CARI (CARIKOD, CARIADI, SATICINO, ARAMA) "
                                     "SELECT ?, ?, SATICINO, ? FROM KULLANICI WHERE ADI = "
                                     "'TEMSILCI'"));
            q.addBindValue(QStringLiteral("%1-%2").arg(etiket).arg(adlar.indexOf(ad)));
            q.addBindValue(ad);
            q.addBindValue(etiket);
            if (!q.exec() || q.numRowsAffected() != 1) {
                qWarning("%s", qPrintable(q.lastError().text()));
                return false;
            }
        }
        return true;
    }

private Q_SLOTS:
    void initTestCase() {
        if (!m_ortam.kur())
            return;
    }

    // Names with the Turkish letters come in the Turkish alphabet's order, not after Z.
    void turkceSirada_data() {
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QStringList>("eklenen");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("büyük küçük harfli")
            << QStringLiteral("SIRAKUCUK")
            << adlar("Çelik,Demir,Özkan,Zeki,İnce,Işık,Şahin,Uysal,Ünal")
            << adlar("Çelik,Demir,Işık,İnce,Özkan,Şahin,Uysal,Ünal,Zeki");
        QTest::newRow("büyük harfli")
            << QStringLiteral("SIRABUYUK")
            << adlar("ZEKİ OTO,ÜNAL LTD,UYSAL,ŞAHİN,SARP,ÖZKAN OTO,OKTAY,İNCE,IŞIK,DEMİR,ÇELİK,CAN")
            << adlar(
                   "CAN,ÇELİK,DEMİR,IŞIK,İNCE,OKTAY,ÖZKAN OTO,SARP,ŞAHİN,UYSAL,ÜNAL LTD,ZEKİ OTO");
    }
    void turkceSirada() {
        QFETCH(QString, etiket);
        QFETCH(QStringList, eklenen);
        QFETCH(QStringList, beklenen);
        QVERIFY(cariEkle(eklenen, etiket));
        WireClient c(m_ortam);
        QVERIFY(c.login(QStringLiteral("TEMSILCI")));
        const DataTable t =
            c.call(QStringLiteral("CariAra"),
                   R"({"_parameters":[)" + QJsonDocument(c.record).toJson(QJsonDocument::Compact)
                       + ',' + jsonString(etiket) + "]}")
                .table(0);
        QStringList gelen;
        for (int r = 0; r < t.rowCount(); ++r)
            gelen << t.text(r, t.columnIndex(u"CARIADI"));
        QCOMPARE(gelen, beklenen);
    }
};

QTEST_MAIN(TestTemsilci)
#include "tst_temsilci.moc"
