// The sales representative console's customer lists and reports on a demo database, beyond
// their answers' form: the order in which the customers come, and what the purchase and sales
// table carries in from before its period.
#include "MetotOrtami.h"
#include "PdfMetni.h"
#include "TestSunucusu.h"

#include <DayCount.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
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

    // A sales invoice of `tutar` kuruş for each customer found by `etiket`, on `gun`.
    bool faturaEkle(const QString &etiket, QDate gun, qint64 tutar) {
        QSqlQuery q(m_ortam.db());
        q.prepare(QStringLiteral("INSERT INTO CARI_HAREKET (CARINO, TARIH, VADETARIHI, TURADI, "
                                 "BORC, BELGETURU) SELECT CARINO, ?, ?, 'Satış Faturası', ?, 1 "
                                 "FROM CARI WHERE ARAMA = ?"));
        q.addBindValue(gun.startOfDay());
        q.addBindValue(gun);
        q.addBindValue(tutar);
        q.addBindValue(etiket);
        if (!q.exec() || q.numRowsAffected() < 1) {
            qWarning("%s", qPrintable(q.lastError().text()));
            return false;
        }
        return true;
    }

    // RaporGetir's PDF for every customer of TEMSILCI over the period, as text.
    QString rapor(int raporno, QDate t1, QDate t2) {
        WireClient c(m_ortam);
        if (!c.login(QStringLiteral("TEMSILCI")))
            return {};
        const WireAnswer cevap = c.call(QStringLiteral("RaporGetir"),
                                        QStringLiteral(R"({"_parameters":[%1,%1,0,0,".",%2,%3]})")
                                            .arg(raporno)
                                            .arg(dayCountFromDate(t1))
                                            .arg(dayCountFromDate(t2))
                                            .toUtf8());
        QByteArray pdf;
        for (const QJsonValue bayt : cevap.resultAt(1).toArray())
            pdf += char(bayt.toInt());
        return pdfMetni(pdf);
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

    // The reports that list several customers list them in the console's order.
    void raporlarTurkceSirada_data() {
        QTest::addColumn<int>("raporno");
        QTest::newRow("toplu alacak vadeleri") << 6;
        QTest::newRow("alış satış tablosu") << 7;
    }
    void raporlarTurkceSirada() {
        QFETCH(int, raporno);
        const QString etiket = QStringLiteral("RAPORSIRA%1").arg(raporno);
        const QStringList eklenen =
            adlar("ZEKİ OTO,ÜNAL LTD,UYSAL,ŞAHİN,SARP,ÖZKAN OTO,OKTAY,İNCE,IŞIK,DEMİR,ÇELİK,CAN");
        QStringList adlari;
        for (const QString &ad : eklenen)
            adlari << ad + QStringLiteral(" R") + QString::number(raporno);
        QVERIFY(cariEkle(adlari, etiket));
        const QDate bugun = QDate::currentDate();
        QVERIFY(faturaEkle(etiket, bugun, 12345));
        const QString metin = rapor(raporno, bugun, bugun);
        QStringList sirasi;
        for (int yer = 0; yer < metin.size(); ++yer) {
            for (const QString &ad : adlari) {
                if (QStringView(metin).mid(yer).startsWith(ad)) {
                    sirasi << ad.section(u' ', 0, -2);
                    yer += int(ad.size());
                }
            }
        }
        QCOMPARE(sirasi, adlar("CAN,ÇELİK,DEMİR,IŞIK,İNCE,OKTAY,ÖZKAN OTO,SARP,ŞAHİN,UYSAL,"
                               "ÜNAL LTD,ZEKİ OTO"));
    }

    // Each customer's block of the purchase and sales table starts with the balance carried
    // from before the period, which its first month's balance goes on from.
    void alisSatisTablosuDevirle() {
        const QString etiket = QStringLiteral("DEVIRLI");
        QVERIFY(cariEkle({QStringLiteral("DEVİRLİ OTO")}, etiket));
        const QDate bugun = QDate::currentDate();
        QVERIFY(faturaEkle(etiket, bugun.addMonths(-3), 150000));
        QVERIFY(faturaEkle(etiket, bugun, 20000));
        const QString metin = rapor(7, bugun.addDays(-1), bugun);
        const QStringList satirlar = metin.split(u'\n', Qt::SkipEmptyParts);
        const qsizetype cari =
            satirlar.indexOf(QRegularExpression(QStringLiteral(".*DEVİRLİ OTO.*")));
        QVERIFY2(cari >= 0, qPrintable(metin));
        QCOMPARE(satirlar.at(cari + 1).simplified(), QStringLiteral("Devir 1.500,00"));
        QVERIFY2(satirlar.at(cari + 2).contains(QStringLiteral("1.700,00")),
                 qPrintable(satirlar.at(cari + 2)));
    }
};

QTEST_MAIN(TestTemsilci)
#include "tst_temsilci.moc"
