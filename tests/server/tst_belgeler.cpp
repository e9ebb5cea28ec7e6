// The server's documents: amounts in words and in figures, receivables by due date, and the
// PDF documents read back as text (pdftotext) for what a reader finds on them.
#include "AlacakYaslandirma.h"
#include "BelgeBicimi.h"
#include "CariAlisSatisTablosu.h"
#include "CariOzeti.h"
#include "OdemeMakbuzu.h"
#include "PdfMetni.h"
#include "TopluAlacakVadeleri.h"

#include <QStandardPaths>
#include <QTest>

namespace {

// Company header shared by every document test; the fields follow FirmaBilgisi's order, the last
// one left empty.
FirmaBilgisi firma() {
    return {QStringLiteral("VARNEL OTOMOTİV"), QStringLiteral("Nilüfer / Bursa"),
            QStringLiteral("Tel: 0224 411 27 60"), QStringLiteral("Nilüfer V.D. 9250417386"),
            QString()};
}

// Counts form feeds. The one-page receipt test expects 1, so each page adds one.
int sayfaSayisi(const QString &ilkSayfadanSonra) {
    return int(ilkSayfadanSonra.count(u'\f'));
}

} // namespace

class TestBelgeler : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Fails the whole run early when pdftotext is not on the PATH. Without it pdfMetni would
    // return empty text and every check would fail for another reason.
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils, scripts/setup) reads the documents back");
    }

    void yaziyla_data() {
        // Amounts are in kuruş; the 100 row shows that 100 kuruş read as one lira.
        QTest::addColumn<qint64>("kurus");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("sıfır") << qint64(0) << QStringLiteral("sıfır Türk lirası");
        QTest::newRow("kuruş alone") << qint64(5) << QStringLiteral("sıfır Türk lirası beş kuruş");
        QTest::newRow("bir, not bir yüz") << qint64(100) << QStringLiteral("bir Türk lirası");
        // 10000 kuruş is 100 lira, read as yüz and not bir yüz; 100000 kuruş is 1000 lira, read as
        // bin.
        QTest::newRow("yüz") << qint64(10000) << QStringLiteral("yüz Türk lirası");
        QTest::newRow("bin, not bir bin") << qint64(100000) << QStringLiteral("bin Türk lirası");
        QTest::newRow("iki bin bir") << qint64(200100) << QStringLiteral("iki bin bir Türk lirası");
        // 150025 kuruş are 1500 lira and 25 kuruş.
        QTest::newRow("receipt") << qint64(150025)
                                 << QStringLiteral("bin beş yüz Türk lirası yirmi beş kuruş");
        // 123456789 kuruş are 1,234,567 lira and 89 kuruş, so each three-digit group is read.
        QTest::newRow("every group")
            << qint64(123456789)
            << QStringLiteral("bir milyon iki yüz otuz dört bin beş yüz "
                              "altmış yedi Türk lirası seksen dokuz kuruş");
        // 1001000010 kuruş are 10,010,000 lira and 10 kuruş; the empty groups are left out.
        QTest::newRow("zeros inside")
            << qint64(1001000010) << QStringLiteral("on milyon on bin Türk lirası on kuruş");
        // The sign is dropped: -9990 reads as 99 lira 90 kuruş.
        QTest::newRow("negative as positive")
            << qint64(-9990) << QStringLiteral("doksan dokuz Türk lirası doksan kuruş");
    }
    void yaziyla() {
        QFETCH(qint64, kurus);
        QFETCH(QString, beklenen);
        QCOMPARE(BelgeBicimi::yaziyla(kurus), beklenen);
    }

    void tutar_data() {
        QTest::addColumn<qint64>("kurus");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("0,00 TL");
        // Dots group thousands and a comma comes before the kuruş: 123456789 gives 1.234.567,89
        // TL.
        QTest::newRow("thousands") << qint64(123456789) << QStringLiteral("1.234.567,89 TL");
        QTest::newRow("negative") << qint64(-123450) << QStringLiteral("-1.234,50 TL");
        // -5 keeps its minus sign although its lira part is 0.
        QTest::newRow("below one lira") << qint64(-5) << QStringLiteral("-0,05 TL");
    }
    void tutar() {
        QFETCH(qint64, kurus);
        QFETCH(QString, beklenen);
        QCOMPARE(BelgeBicimi::tutar(kurus), beklenen);
    }

    // Movements given as days from the report day (negative: due before it), debit, credit.
    void yaslandir_data() {
        using H = AlacakYaslandirma::Hareket;
        // The report day; every movement's date is counted from it.
        const QDate gun(2026, 6, 30);
        QTest::addColumn<QList<H>>("hareketler");
        QTest::addColumn<QList<qint64>>("beklenen"); // not due, 1-30, 31-60, 61-90, over 90
        // Oldest first: the credit of 12000 covers the 10000 that is 100 days overdue, then 2000
        // of the 5000 due 10 days ago. That leaves 3000 in 1-30, while the 7000 due in five days
        // stays not due.
        QTest::newRow("credit settles the oldest first") << QList<H>{{gun.addDays(-100), 10000, 0},
                                                                     {gun.addDays(5), 7000, 0},
                                                                     {gun.addDays(-10), 5000, 0},
                                                                     {gun.addDays(-3), 0, 12000}}
                                                         << QList<qint64>{7000, 3000, 0, 0, 0};
        // Credit of 8000 over debit of 5000 leaves every part at 0, none negative.
        QTest::newRow("a customer in credit owes nothing")
            << QList<H>{{gun.addDays(-200), 5000, 0}, {gun, 0, 8000}}
            << QList<qint64>{0, 0, 0, 0, 0};
        // The report day itself is not yet due; days 1 and 30 fall in 1-30 (10+100), 31 and 60 in
        // 31-60, 61 and 90 in 61-90, and 91 over 90. Each amount is a different power of ten, so
        // each sum shows which dates landed in it.
        QTest::newRow("bounds of each part") << QList<H>{{gun, 1, 0},
                                                         {gun.addDays(-1), 10, 0},
                                                         {gun.addDays(-30), 100, 0},
                                                         {gun.addDays(-31), 1000, 0},
                                                         {gun.addDays(-60), 10000, 0},
                                                         {gun.addDays(-61), 100000, 0},
                                                         {gun.addDays(-90), 1000000, 0},
                                                         {gun.addDays(-91), 10000000, 0}}
                                             << QList<qint64>{1, 110, 11000, 1100000, 10000000};
        // An empty list gives five zeros.
        QTest::newRow("nothing") << QList<H>{} << QList<qint64>{0, 0, 0, 0, 0};
    }
    void yaslandir() {
        QFETCH(QList<AlacakYaslandirma::Hareket>, hareketler);
        QFETCH(QList<qint64>, beklenen);
        const VadeDilimleri d = AlacakYaslandirma::yaslandir(hareketler, QDate(2026, 6, 30));
        // The parts are listed in the order of the column comment above.
        QCOMPARE((QList<qint64>{d.vadesiGelmemis, d.gun1_30, d.gun31_60, d.gun61_90, d.gun90Ustu}),
                 beklenen);
    }

    void odemeMakbuzu() {
        OdemeMakbuzu::Bilgi b;
        b.firma = firma();
        b.makbuzNo = 57;
        b.tarih = QDateTime(QDate(2026, 3, 6), QTime(14, 5));
        b.evrakNo = QStringLiteral("THS000057");
        b.cariKod = QStringLiteral("120.01.001");
        b.cariAdi = QStringLiteral("ÖZKAN OTO YEDEK PARÇA");
        b.tutar = 150025;
        b.taksit = 3;
        b.kartSahibi = QStringLiteral("ŞÜKRÜ ÇAĞLAR");
        b.kartNo = QStringLiteral("5400 **** **** 8616");
        b.banka = QStringLiteral("MARMARA BANK");
        b.onayKodu = QStringLiteral("415102");
        const QByteArray pdf = OdemeMakbuzu::pdf(b);
        // Checks for the PDF signature before reading the text back.
        QVERIFY(pdf.startsWith("%PDF-"));
        const QString metin = pdfMetni(pdf);
        for (const QString &beklenen :
             {QStringLiteral("VARNEL OTOMOTİV"), QStringLiteral("ÖDEME MAKBUZU"),
              QStringLiteral("06.03.2026 14:05"), QStringLiteral("ÖZKAN OTO YEDEK PARÇA"),
              QStringLiteral("ŞÜKRÜ ÇAĞLAR"), QStringLiteral("5400 **** **** 8616"),
              QStringLiteral("3 taksit"), QStringLiteral("1.500,25 TL"),
              QStringLiteral("Yalnız bin beş yüz Türk lirası yirmi beş kuruş."),
              QStringLiteral("Sayfa 1")})
            QVERIFY2(metin.contains(beklenen),
                     qPrintable(beklenen + QStringLiteral(" in:\n") + metin));
        // The receipt fits on one page.
        QCOMPARE(sayfaSayisi(metin), 1);
    }

    void cariOzeti() {
        CariOzeti::Bilgi b;
        b.firma = firma();
        b.gun = QDate(2026, 6, 30);
        b.cariKod = QStringLiteral("120.01.001");
        b.cariAdi = QStringLiteral("ÖZKAN OTO");
        b.borc = 1000000;
        b.alacak = 250000;
        // Debit 1000000 minus credit 250000 leaves 750000 kuruş, expected as "7.500,00 TL (B)";
        // the 650000 kuruş part is expected as 6.500,00 TL.
        b.dilimler = {100000, 0, 650000, 0, 0};
        // The last number of each movement follows the first two amounts: 1000000, then 1000000 −
        // 250000 = 750000.
        b.sonHareketler = {{QDate(2026, 6, 1), QDate(2026, 7, 1), QStringLiteral("Satış Faturası"),
                            QStringLiteral("MLV2026000001"), 1000000, 0, 1000000},
                           {QDate(2026, 6, 2), QDate(2026, 6, 2), QStringLiteral("Tahsilat"),
                            QStringLiteral("THS000001"), 0, 250000, 750000}};
        const QString metin = pdfMetni(CariOzeti::pdf(b));
        for (const QString &beklenen :
             {QStringLiteral("CARİ ÖZETİ"), QStringLiteral("30.06.2026 tarihi itibarıyla"),
              QStringLiteral("7.500,00 TL (B)"), QStringLiteral("6.500,00 TL"),
              QStringLiteral("MLV2026000001"), QStringLiteral("Tahsilat")})
            QVERIFY2(metin.contains(beklenen),
                     qPrintable(beklenen + QStringLiteral(" in:\n") + metin));
    }

    // A long list goes on over pages, each with the table's header and its number.
    void topluAlacakVadeleriSayfalari() {
        TopluAlacakVadeleri::Bilgi b;
        b.firma = firma();
        b.gun = QDate(2026, 6, 30);
        b.kapsam = QStringLiteral("Tüm cariler");
        // 90 rows: the first 45 under one representative, the rest under another. The codes run
        // zero-padded from 120.01.000 to 120.01.089, and each row is 10000 kuruş.
        for (int i = 0; i < 90; ++i)
            b.satirlar << TopluAlacakVadeleri::Satir{
                i < 45 ? QStringLiteral("AHMET YILMAZ") : QStringLiteral("AYŞE KAYA"),
                QStringLiteral("120.01.%1").arg(i, 3, 10, QLatin1Char('0')),
                QStringLiteral("CARİ %1").arg(i),
                10000,
                {10000, 0, 0, 0, 0}};
        const QByteArray pdf = TopluAlacakVadeleri::pdf(b);
        const QString hepsi = pdfMetni(pdf);
        // At least three form feeds, so at least three pages.
        QVERIFY(sayfaSayisi(hepsi) >= 3);
        // A subtotal line for the first representative's customers.
        QVERIFY(hepsi.contains(QStringLiteral("AHMET YILMAZ toplamı")));
        QVERIFY(hepsi.contains(QStringLiteral("GENEL TOPLAM")));
        QVERIFY(hepsi.contains(QStringLiteral("9.000,00"))); // 90 × 100 TL
        // Page 2 alone, through pdfMetni's first and last page arguments, must repeat the title
        // and the table header and show its number.
        const QString ikinci = pdfMetni(pdf, 2, 2);
        QVERIFY(ikinci.contains(QStringLiteral("Cari Kodu")));
        QVERIFY(ikinci.contains(QStringLiteral("Sayfa 2")));
        QVERIFY(ikinci.contains(QStringLiteral("CARİ TOPLU ALACAK VADELERİ")));
    }

    void cariAlisSatisTablosu() {
        CariAlisSatisTablosu::Bilgi b;
        b.firma = firma();
        b.baslangic = QDate(2026, 1, 1);
        b.bitis = QDate(2026, 2, 28);
        b.kapsam = QStringLiteral("Tek cari");
        // One customer over two months; the expected Devir line reads 1.000,00, that is 100000
        // kuruş.
        b.cariler = {{QStringLiteral("AHMET YILMAZ"),
                      QStringLiteral("120.01.001"),
                      QStringLiteral("ÖZKAN OTO"),
                      {{QDate(2026, 1, 1), 500000, 20000, 100000, 0, 480000},
                       {QDate(2026, 2, 1), 100000, 0, 0, 5000, 585000}},
                      100000}};
        const QString metin = pdfMetni(CariAlisSatisTablosu::pdf(b));
        for (const QString &beklenen :
             {QStringLiteral("CARİ ALIŞ SATIŞ TABLOSU (SATICILI)"),
              QStringLiteral("01.01.2026 - 28.02.2026"), QStringLiteral("Ocak 2026"),
              QStringLiteral("Şubat 2026"), QStringLiteral("Satış Temsilcisi: AHMET YILMAZ"),
              QStringLiteral("5.800,00"), QStringLiteral("5.850,00")})
            QVERIFY2(metin.contains(beklenen),
                     qPrintable(beklenen + QStringLiteral(" in:\n") + metin));
        // The balance carried in comes before the first month, on a line of its own.
        const QStringList satirlar = metin.split(u'\n');
        // Index of the first line whose trimmed text starts with basi, or -1 when there is none.
        const auto satiri = [&](const QString &basi) {
            for (int i = 0; i < satirlar.size(); ++i) {
                if (satirlar.at(i).trimmed().startsWith(basi))
                    return i;
            }
            return -1;
        };
        const int devir = satiri(QStringLiteral("Devir"));
        QVERIFY2(devir >= 0, qPrintable(metin));
        // A missing Ocak 2026 line gives -1, so this check fails then as well.
        QVERIFY(devir < satiri(QStringLiteral("Ocak 2026")));
        // simplified() folds the spacing that pdftotext's layout mode puts between columns, so
        // only the words and the amount are compared.
        QCOMPARE(satirlar.at(devir).simplified(), QStringLiteral("Devir 1.000,00"));
    }
};

QTEST_MAIN(TestBelgeler)
#include "tst_belgeler.moc"
