/*
 * Checks that ListeSorgusu binds its values into the statement and returns the rows exactly as
 * Qt's drivers do. initTestCase runs first: it skips the whole case when TestVeritabani reports
 * something missing, and otherwise builds the test database and applies its schema. Each test
 * opens a ListeSorgusu, steps through its rows with sonraki(), and reads columns as UTF-8 bytes or
 * integers. Where a reference result is needed, the same statement runs through Sorgu.
 */
#include "ListeSorgusu.h"
#include "SemaGocu.h"
#include "Sorgu.h"
#include "TestVeritabani.h"
#include "VeritabaniHatasi.h"

#include <QTest>

// The long listings read each back end through its own library: the values must reach the
// statement and the rows come back exactly as through Qt's drivers.
class ListeSorgusuTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void degerler_data();
    void degerler();
    void tamsayilar();
    void satirlarSirayla();
    void okunanSorguyuBozmaz();
    void hataBaglantiyiBozmaz();

private:
    // Valid only after initTestCase has created m_test; every test reaches the connection through
    // here.
    QSqlDatabase db() { return m_test->veritabani().baglanti(); }

    // Held by pointer so that it is built only when nothing is missing, and cleanupTestCase can
    // drop the database before the application shuts down.
    std::unique_ptr<TestVeritabani> m_test;
};

void ListeSorgusuTest::initTestCase() {
    if (!TestVeritabani::eksik().isEmpty())
        QSKIP(qPrintable(TestVeritabani::eksik()));
    m_test = std::make_unique<TestVeritabani>();
    // The migrated schema provides the AYAR table that satirlarSirayla and the error tests read.
    SemaGocu::uygula(m_test->veritabani());
}

void ListeSorgusuTest::cleanupTestCase() {
    m_test.reset();
}

void ListeSorgusuTest::degerler_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("baglanan");
    QTest::addColumn<QByteArrayList>("okunan");

    // Only the two marks outside the quotes take values. The doubled quote inside the literal is
    // an escaped quote, so the middle column reads back as a?b'?.
    QTest::newRow("a mark inside a quoted text is no mark")
        << QStringLiteral("SELECT ?, 'a?b''?', ?") << QVariantList{QStringLiteral("x"), 7}
        << QByteArrayList{"x", "a?b'?", "7"};
    QTest::newRow("Turkish text in UTF-8")
        << QStringLiteral("SELECT ?") << QVariantList{QStringLiteral("İĞŞ çöü ı")}
        << QByteArrayList{"İĞŞ çöü ı"};
    // A null QString and an empty QString are both bound as empty text, so COALESCE keeps them.
    // Only the invalid QVariant becomes NULL and yields 'bos'.
    QTest::newRow("an empty text is not NULL, an invalid value is")
        << QStringLiteral("SELECT COALESCE(?, 'bos'), COALESCE(?, 'bos'), COALESCE(?, 'bos')")
        << QVariantList{QString(), QStringLiteral(""), QVariant()} << QByteArrayList{"", "", "bos"};
    QTest::newRow("NULL reads as empty")
        << QStringLiteral("SELECT NULL, ?") << QVariantList{1} << QByteArrayList{"", "1"};
    // In the SQL the escape is one backslash. The pattern A\%B therefore matches the literal A%B
    // but not AxB, where the % would otherwise match the x.
    QTest::newRow("a LIKE pattern with its escape")
        << QStringLiteral("SELECT CASE WHEN 'A%B' LIKE ? ESCAPE '\\' THEN 'evet' ELSE 'hayir' END, "
                          "CASE WHEN 'AxB' LIKE ? ESCAPE '\\' THEN 'evet' ELSE 'hayir' END")
        << QVariantList{QStringLiteral("A\\%B"), QStringLiteral("A\\%B")}
        << QByteArrayList{"evet", "hayir"};
}

void ListeSorgusuTest::degerler() {
    QFETCH(QString, sql);
    QFETCH(QVariantList, baglanan);
    QFETCH(QByteArrayList, okunan);

    ListeSorgusu s(db(), sql, baglanan);
    // Each row here is a single-row SELECT, so a second sonraki() must report the end.
    QVERIFY(s.sonraki());
    for (int i = 0; i < okunan.size(); ++i)
        QCOMPARE(s.utf8(i), okunan.at(i));
    QVERIFY(!s.sonraki());
}

void ListeSorgusuTest::tamsayilar() {
    ListeSorgusu s(db(),
                   QStringLiteral("SELECT CAST(? AS BIGINT), CAST(? AS INTEGER), "
                                  "CAST(NULL AS INTEGER), CAST(? AS INTEGER) * 2"),
                   {qint64(9007199254740993), -42, 21});
    QVERIFY(s.sonraki());
    // 9007199254740993 is 2^53 + 1, which a double cannot hold exactly, so any conversion through
    // floating point would fail this comparison.
    QCOMPARE(s.tamsayi(0), qint64(9007199254740993));
    QCOMPARE(s.tamsayi(1), -42);
    // A NULL integer column reads as 0, not as an error.
    QCOMPARE(s.tamsayi(2), 0);
    QCOMPARE(s.tamsayi(3), 42);
}

void ListeSorgusuTest::satirlarSirayla() {
    ListeSorgusu s(db(),
                   QStringLiteral("SELECT ANAHTAR FROM AYAR WHERE ANAHTAR > ? ORDER BY ANAHTAR "
                                  "LIMIT ?"),
                   {QStringLiteral("A"), 3});
    // The reference runs with its values written inline, so any difference in binding or row order
    // shows up.
    Sorgu beklenen(db(), QStringLiteral("SELECT ANAHTAR FROM AYAR WHERE ANAHTAR > 'A' "
                                        "ORDER BY ANAHTAR LIMIT 3"));
    beklenen.calistir();
    int satir = 0;
    while (beklenen.sonraki()) {
        QVERIFY(s.sonraki());
        QCOMPARE(QString::fromUtf8(s.utf8(0)), beklenen.metin(0));
        ++satir;
    }
    // The LIMIT value of 3 must bind as an integer. The loop also fails if ListeSorgusu yields
    // fewer rows than the reference.
    QCOMPARE(satir, 3);
    QVERIFY(!s.sonraki());
}

// A listing may start while a statement of Qt's is still being read on the connection.
void ListeSorgusuTest::okunanSorguyuBozmaz() {
    Sorgu acik(db(), QStringLiteral("SELECT ANAHTAR FROM AYAR ORDER BY ANAHTAR"));
    // acik is left with rows still unread while the listing runs on the same connection.
    QVERIFY(acik.calistir().sonraki());
    ListeSorgusu s(db(), QStringLiteral("SELECT ?"), {QStringLiteral("ic")});
    QVERIFY(s.sonraki());
    QCOMPARE(s.utf8(0), QByteArray("ic"));
}

void ListeSorgusuTest::hataBaglantiyiBozmaz() {
    QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi,
                             ListeSorgusu(db(), QStringLiteral("SELECT * FROM YOK_BOYLE"), {}));
    // After the constructor has thrown, the same connection must still run a fresh statement.
    ListeSorgusu s(db(), QStringLiteral("SELECT ?"), {5});
    QVERIFY(s.sonraki());
    QCOMPARE(s.tamsayi(0), 5);
}

QTEST_GUILESS_MAIN(ListeSorgusuTest)
#include "tst_listesorgusu.moc"
