/*
 * Runs the server binary's import and export commands against a temporary folder and checks the
 * exit code, the printed report and the database afterwards. The test functions share one server
 * and depend on running in order. ornekler loads the example files so that each one's references
 * already exist. ornekVerisi and aktarilanKullanici read what those imports wrote.
 * siparislerDisari expects orders waiting for export. Bad and edited files are written into the
 * temporary folder by dosya and passed to aktar.
 */
#include "TestSunucusu.h"
#include "WireClient.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The example files' folder comes from the VARNEL_EXAMPLES_DIR macro.
const QString ornekKlasoru = QStringLiteral(VARNEL_EXAMPLES_DIR);

// Builds a login body whose _parameters array holds the computer's id, the user name and the
// password, in that order.
QByteArray girisGovdesi(const QString &id, const QString &ad, const QString &sifre) {
    return "{\"_parameters\":[" + jsonString(id) + ',' + jsonString(ad) + ',' + jsonString(sifre)
           + "]}";
}

} // namespace

// The distributor's files through the server binary: every example file imported, and
// imported again without a change; bad files refused whole with their line and column; a
// dry run and --skip-bad; what an import gives the client (a login, prices by class); the
// orders out and back.
class TestE2eAktarim : public QObject {
    Q_OBJECT

    TestSunucusu m_sunucu;
    // Holds the bad, edited and exported files. Every file name is relative to it.
    QTemporaryDir m_klasor;
    // The socket end to the server that the login test's WireClient uses.
    std::unique_ptr<SocketEnd> m_uc;

    TestSunucusu::KomutSonucu aktar(const QString &tur, const QString &dosya,
                                    const QStringList &secenekler = {}) {
        // The import kind and the file path come first, then any extra options.
        return m_sunucu.komut(QStringList{u"import"_s, tur, dosya} + secenekler);
    }

    QString dosya(const QString &ad, const QByteArray &icerik) {
        // Opening in WriteOnly mode truncates, so a name reused by several data rows holds only
        // the latest content.
        const QString yol = m_klasor.filePath(ad);
        QFile f(yol);
        f.open(QIODevice::WriteOnly);
        f.write(icerik);
        return yol;
    }

    int sayi(const QString &sql) { return m_sunucu.sayi(sql); }

private Q_SLOTS:
    void initTestCase() {
        if (!m_sunucu.baslat())
            return;
        m_uc = std::make_unique<SocketEnd>(m_sunucu.host(), m_sunucu.port());
    }

    // In the order a distributor loads them: what a file refers to comes first.
    void ornekler_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<int>("satir");
        const auto satir = [](const char *tur, const char *dosya, int n) {
            QTest::newRow(dosya) << QString::fromLatin1(tur) << QString::fromLatin1(dosya) << n;
        };
        // Each row gives the import kind, the example file and the row count its report must show.
        // A folder such as pictures is passed like a file.
        satir("reps", "reps.csv", 2);
        satir("customers", "customers.csv", 2);
        satir("users", "users.csv", 2);
        satir("items", "items.csv", 3);
        satir("items", "items.xlsx", 2);
        satir("stock", "stock.csv", 3);
        satir("prices", "prices.csv", 4);
        satir("prices", "prices-campaigns.csv", 2);
        satir("documents", "documents.csv", 5);
        satir("order-states", "order-states.csv", 2);
        satir("pictures", "pictures", 2);
        satir("substitutes", "substitutes.csv", 2);
    }
    void ornekler() {
        QFETCH(QString, tur);
        QFETCH(QString, dosya);
        QFETCH(int, satir);
        const QString yol = ornekKlasoru + u'/' + dosya;
        // The first import must exit 0, report the expected row count and report no bad rows.
        const auto ilk = aktar(tur, yol);
        QVERIFY2(ilk.cikis == 0, qPrintable(ilk.cikti));
        QVERIFY2(ilk.cikti.contains(u"%1 rows, "_s.arg(satir)) && ilk.cikti.contains(u" 0 bad"_s),
                 qPrintable(ilk.cikti));
        // A second import of the same file must find every row unchanged. This shows an import
        // compares each row with what is already stored.
        const auto tekrar = aktar(tur, yol);
        QVERIFY2(tekrar.cikti.contains(u"0 new, 0 changed, %1 unchanged, 0 bad"_s.arg(satir)),
                 qPrintable(tekrar.cikti));
    }

    // What the example files gave: amounts to the kuruş, texts in Turkish from Windows-1254,
    // the ledger of the documents, and the search index.
    void ornekVerisi() {
        // Amounts are stored in kuruş, so 25000000 is a limit of 250000,00. Names must come back
        // with their Turkish letters.
        QCOMPARE(m_sunucu.satir(u"SELECT CARIADI, RISKLIMITI, FIYATSINIFI FROM CARI WHERE "
                                "CARIKOD = '120.21.001'"_s),
                 (QVariantList{u"GÜNEŞ OTO YEDEK PARÇA LTD. ŞTİ."_s, 25000000, u"TOPTAN"_s}));
        QCOMPARE(m_sunucu.satir(u"SELECT ADI, LISTEFIYAT1 FROM STOK WHERE BARKOD = 'VRN-10003'"_s),
                 (QVariantList{u"TRİGER SETİ; DEVİRDAİMLİ"_s, 348000}));
        QCOMPARE(m_sunucu.sayi(u"SELECT LISTEFIYAT1 FROM STOK WHERE BARKOD = 'VRN-20001'"_s),
                 215075);
        // 4 × 1.245,90 less 25 % and 5 %, and 10 × 189,50 less 25 %, each with 20 % VAT.
        QCOMPARE(m_sunucu.satir(u"SELECT BORC, ALACAK FROM CARI_HAREKET WHERE EVRAKNO = "
                                "'SF-2027-000101'"_s),
                 (QVariantList{596648, 0}));
        QCOMPARE(m_sunucu.sayi(u"SELECT ALACAK FROM CARI_HAREKET WHERE EVRAKNO = "
                               "'TH-2027-000044'"_s),
                 500000);
        // Counts pictures joined to items whose barcode starts with VRN-1000. The pictures import
        // matched exactly two of them.
        QCOMPARE(m_sunucu.sayi(u"SELECT COUNT(*) FROM STOK_RESIM r JOIN STOK s ON s.STOKNO = "
                               "r.STOKNO WHERE s.BARKOD LIKE 'VRN-1000%'"_s),
                 2);
    }

    // An imported user logs in from its computer with its password in upper case, and is
    // priced by its customer's conditions and its price class's.
    void aktarilanKullanici() {
        WireClient c(*m_uc);
        const WireAnswer giris =
            c.call(u"GirisYap"_s, girisGovdesi(u"GUNES-PC2"_s, u"GUNES"_s, u"GÜNEŞ2026"_s));
        QCOMPARE(giris.status, 200);
        // The first result of the login becomes the record sent back with later calls. FAKTIF in
        // its fields must be 1.
        c.record = giris.resultAt(0).toObject();
        QCOMPARE(c.record[u"fields"_s][u"FAKTIF"_s].toInt(), 1);
        const WireAnswer ara = c.call(
            u"StokAraGetir"_s, R"({"_parameters":["VRN-1000",)"
                                   + QJsonDocument(c.record).toJson(QJsonDocument::Compact) + "]}");
        QCOMPARE(ara.status, 200);
        const DataTable t = ara.table(0);
        QHash<QString, double> oran;
        for (int r = 0; r < t.rowCount(); ++r)
            oran.insert(t.text(r, t.columnIndex(u"BARKOD")), t.real(r, t.columnIndex(u"IND1")));
        QCOMPARE(oran.value(u"VRN-10001"_s), 25.0); // its own general rate; the brand's from 2027
        QCOMPARE(oran.value(u"VRN-10002"_s), 20.0); // its class's for the main group FİLTRE
    }

    // A bad row refuses the whole file, naming its line, column and value.
    void hataliDosya_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<QStringList>("secenekler");
        QTest::addColumn<QString>("beklenen");
        const QStringList yok;
        // Each row gives an import kind, the file content, any extra options and text that must
        // appear in the output.
        QTest::newRow("harfli fiyat")
            << u"items"_s << QByteArray("Parça Kodu;Adı;Liste Fiyatı\nX-1;A;10,00\nX-2;B;12,3a\n")
            << yok << u"line 3, column \"Liste Fiyatı\", value \"12,3a\": not a number"_s;
        QTest::newRow("ayni anahtar iki kez")
            << u"items"_s << QByteArray("Parça Kodu;Adı;Liste Fiyatı\nX-1;A;1\nX-1;B;2\n") << yok
            << u"line 3, value \"X-1\": the same key as line 2"_s;
        QTest::newRow("bilinmeyen temsilci")
            << u"customers"_s << QByteArray("Cari Kodu;Cari Adı;Temsilci No\nC-1;A;999\n") << yok
            << u"line 2, column \"Temsilci No\", value \"999\": no such representative"_s;
        QTest::newRow("yeni stoka ad yok")
            << u"items"_s << QByteArray("Parça Kodu;Liste Fiyatı\nX-9;5\n") << yok
            << u"a new row needs the column \"Adı\""_s;
        QTest::newRow("tarih disi")
            << u"documents"_s
            << QByteArray("Tür;Evrak No;Cari Kodu;Tarih;Tutar\nTAHSİLAT;T-"
                          "1;120.21.001;31.02.2027;5\n")
            << yok << u"column \"Tarih\", value \"31.02.2027\": not a date"_s;
        // The delivered quantity is far above any ordered quantity, so only the column name is
        // checked.
        QTest::newRow("fazla teslim")
            << u"order-states"_s << QByteArray("Satır No;Teslim Edilen\n1;100000\n") << yok
            << u"column \"Teslim Edilen\""_s;
        QTest::newRow("bilinmeyen sutun") << u"stock"_s << QByteArray("Parça Kodu;Renk\nX;mavi\n")
                                          << yok << u"unknown column \"Renk\""_s;
        QTest::newRow("eksik sutun") << u"stock"_s << QByteArray("Kalan\n5\n") << yok
                                     << u"the column \"Parça Kodu\" is missing"_s;
        QTest::newRow("bos dosya")
            << u"reps"_s << QByteArray("Temsilci No;Adı\n") << yok << u"no rows under its header"_s;
        QTest::newRow("utf-8 denilen Windows-1254")
            << u"reps"_s
            << QByteArray("Temsilci No;Adı\n31;\xDE"
                          "AH\n")
            << QStringList{u"--encoding"_s, u"utf-8"_s} << u"not UTF-8"_s;
        QTest::newRow("kapanmayan tirnak")
            << u"reps"_s << QByteArray("Temsilci No;Adı\n31;\"AYŞE\n") << yok
            << u"line 2: a quoted field is not closed"_s;
    }
    void hataliDosya() {
        QFETCH(QString, tur);
        QFETCH(QByteArray, icerik);
        QFETCH(QStringList, secenekler);
        QFETCH(QString, beklenen);
        // The summed row counts of four tables stand for the database. The same sum afterwards
        // shows the refused file wrote nothing to these tables.
        const int once = sayi(u"SELECT (SELECT COUNT(*) FROM STOK) + (SELECT COUNT(*) FROM CARI) + "
                              "(SELECT COUNT(*) FROM SATICI) + (SELECT COUNT(*) FROM TAHSILAT)"_s);
        const auto sonuc = aktar(tur, dosya(u"hatali.csv"_s, icerik), secenekler);
        // Exit code 1 and the expected text must both appear.
        QCOMPARE(sonuc.cikis, 1);
        QVERIFY2(sonuc.cikti.contains(beklenen), qPrintable(sonuc.cikti));
        QCOMPARE(sayi(u"SELECT (SELECT COUNT(*) FROM STOK) + (SELECT COUNT(*) FROM CARI) + "
                      "(SELECT COUNT(*) FROM SATICI) + (SELECT COUNT(*) FROM TAHSILAT)"_s),
                 once);
    }

    // A dry run writes nothing; --skip-bad writes the good rows of a file with a bad one.
    void kuruCalismaVeAtlama() {
        // Y-2's price "yok" is not a number, so of three rows two are good and one is bad.
        const QString yol = dosya(u"atla.csv"_s, "Parça Kodu;Adı;Liste Fiyatı\n"
                                                 "Y-1;A;1\nY-2;B;yok\nY-3;C;3\n");
        // Both options together still give the report of a --skip-bad run, while writing nothing.
        const auto kuru = aktar(u"items"_s, yol, {u"--dry-run"_s, u"--skip-bad"_s});
        QVERIFY2(kuru.cikti.contains(u"2 new, 0 changed, 0 unchanged, 1 bad"_s)
                     && kuru.cikti.contains(u"dry run: nothing written"_s),
                 qPrintable(kuru.cikti));
        // The dry run must leave no Y- item behind.
        QCOMPARE(sayi(u"SELECT COUNT(*) FROM STOK WHERE BARKOD LIKE 'Y-%'"_s), 0);
        const auto atla = aktar(u"items"_s, yol, {u"--skip-bad"_s});
        QCOMPARE(atla.cikis, 0);
        QVERIFY(atla.cikti.contains(u"written, without the bad rows"_s));
        QCOMPARE(sayi(u"SELECT COUNT(*) FROM STOK WHERE BARKOD LIKE 'Y-%'"_s), 2);
        // The new items are found by the search at once.
        QCOMPARE(sayi(u"SELECT COUNT(*) FROM STOK WHERE ARAMA_KOD LIKE '%|Y3|%'"_s), 1);
    }

    // Decimal points and a comma separator, and the sign given where the file cannot tell.
    void ondalikIsareti() {
        // With a comma separator, the quoted "1,234.50" is one field, read as 1234,50 or 123450
        // kuruş. The point in 7.25 is its decimal mark, giving 725.
        const QString yol = dosya(u"nokta.csv"_s, "Parça Kodu,Adı,Liste Fiyatı\n"
                                                  "Z-1,A,\"1,234.50\"\nZ-2,B,7.25\n");
        QCOMPARE(aktar(u"items"_s, yol).cikis, 0);
        QCOMPARE(sayi(u"SELECT LISTEFIYAT1 FROM STOK WHERE BARKOD = 'Z-1'"_s), 123450);
        QCOMPARE(sayi(u"SELECT LISTEFIYAT1 FROM STOK WHERE BARKOD = 'Z-2'"_s), 725);
        const QString virgul = dosya(u"virgul.csv"_s, "Parça Kodu;Liste Fiyatı\nZ-2;1.500\n");
        // With --decimal comma the point in "1.500" groups thousands. Z-2 therefore becomes
        // 1500,00, or 150000 kuruş, replacing the earlier 725.
        QCOMPARE(aktar(u"items"_s, virgul, {u"--decimal"_s, u"comma"_s}).cikis, 0);
        QCOMPARE(sayi(u"SELECT LISTEFIYAT1 FROM STOK WHERE BARKOD = 'Z-2'"_s), 150000);
    }

    // Orders go out once; a failed write marks nothing; --again writes a range once more.
    void siparislerDisari() {
        const QString ilk = m_klasor.filePath(u"siparisler.csv"_s);
        // AKTARIM stays NULL on orders not yet exported, and the example data has to leave some.
        const int bekleyen = sayi(u"SELECT COUNT(*) FROM SIPARIS WHERE AKTARIM IS NULL"_s);
        QVERIFY(bekleyen > 0);
        const auto olmaz = m_sunucu.komut(
            {u"export"_s, u"orders"_s, u"--format"_s, u"csv"_s, u"/yok/klasor/s.csv"_s});
        QCOMPARE(olmaz.cikis, 1);
        QCOMPARE(sayi(u"SELECT COUNT(*) FROM SIPARIS WHERE AKTARIM IS NULL"_s), bekleyen);

        const auto yaz = m_sunucu.komut({u"export"_s, u"orders"_s, u"--format"_s, u"csv"_s, ilk});
        QVERIFY2(yaz.cikis == 0, qPrintable(yaz.cikti));
        // Every pending order is written once, and then all are marked.
        QVERIFY(yaz.cikti.contains(u"%1 orders"_s.arg(bekleyen)));
        QFile f(ilk);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray icerik = f.readAll();
        // The header starts after three marker bytes, and the line must begin with these columns.
        QVERIFY(icerik.startsWith("\xEF\xBB\xBFSipariş No;Tarih;Cari Kodu;"));
        QCOMPARE(sayi(u"SELECT COUNT(*) FROM SIPARIS WHERE AKTARIM IS NULL"_s), 0);
        const int satirlar = sayi(u"SELECT COUNT(*) FROM SIPARIS_SATIR"_s);
        // Each line ends in CRLF, with one header line plus one line per order line. This shows
        // every order line in the database went into the file.
        QCOMPARE(icerik.count("\r\n"), satirlar + 1);

        const QString ikinci = m_klasor.filePath(u"ikinci.json"_s);
        // All orders are already marked, so a second export finds none.
        QVERIFY(m_sunucu.komut({u"export"_s, u"orders"_s, u"--format"_s, u"json"_s, ikinci})
                    .cikti.contains(u"0 orders"_s));
        const QString tekrar = m_klasor.filePath(u"tekrar.xlsx"_s);
        // --again with 1 and 3 writes three orders whatever their marks.
        QVERIFY(m_sunucu
                    .komut({u"export"_s, u"orders"_s, u"--format"_s, u"xlsx"_s, tekrar,
                            u"--again"_s, u"1"_s, u"3"_s})
                    .cikti.contains(u"3 orders"_s));
    }
};

QTEST_GUILESS_MAIN(TestE2eAktarim)
#include "tst_e2e_aktarim.moc"
