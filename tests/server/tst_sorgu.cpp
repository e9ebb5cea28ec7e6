#include "SemaGocu.h"
#include "Sorgu.h"
#include "TestVeritabani.h"

#include <QTest>

// Statements keep what Qt's drivers gave the server's code on both back ends, also where
// PostgreSQL's go through libpq: NULLs, texts, dates, bytes, counts.
class SorguTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void degerlerGidipGelir();
    void icIceOkunur();
    void tekrarlananlarYeniBaglantidaDa();

private:
    QSqlDatabase db() { return m_test->veritabani().baglanti(); }

    std::unique_ptr<TestVeritabani> m_test;
};

void SorguTest::initTestCase() {
    if (!TestVeritabani::eksik().isEmpty())
        QSKIP(qPrintable(TestVeritabani::eksik()));
    m_test = std::make_unique<TestVeritabani>();
    SemaGocu::uygula(m_test->veritabani());
    Sorgu::yurut(db(), QStringLiteral("CREATE TABLE DENEME (NO INTEGER, SAYI BIGINT, AD "
                                      "VARCHAR(20), GUN DATE, ZAMAN TIMESTAMP, VERI BYTEA)"));
}

void SorguTest::cleanupTestCase() {
    m_test.reset();
}

void SorguTest::degerlerGidipGelir() {
    const QByteArray bayt("\x00\xff\\x'?", 6);
    const QDate gun(2026, 12, 13);
    const QDateTime zaman(gun, QTime(9, 5, 7));
    Sorgu ekle(db(), QStringLiteral("INSERT INTO DENEME VALUES (?, ?, ?, ?, ?, ?)"));
    ekle.bagla(1).bagla(QVariant(QMetaType::fromType<qint64>())).bagla(QStringLiteral("İş'?"));
    ekle.bagla(gun).bagla(zaman).bagla(bayt).calistir();
    ekle.bagla(2).bagla(qint64(9007199254740993)).bagla(QString()).baglaBos().baglaBos();
    ekle.baglaBos().calistir();

    Sorgu oku(db(), QStringLiteral("SELECT SAYI, AD, GUN, ZAMAN, VERI FROM DENEME ORDER BY NO"));
    oku.calistir();
    QVERIFY(oku.sonraki());
    QVERIFY(oku.bosMu(0));
    QCOMPARE(oku.tamsayi(0), 0);
    QCOMPARE(oku.metin(1), QStringLiteral("İş'?"));
    QCOMPARE(oku.tarih(2), gun);
    QCOMPARE(oku.zaman(3), zaman);
    QCOMPARE(oku.ikili(4), bayt);
    QVERIFY(oku.sonraki());
    QCOMPARE(oku.tamsayi(0), qint64(9007199254740993));
    QVERIFY(!oku.bosMu(1));
    QCOMPARE(oku.metin(1), QString());
    QVERIFY(oku.bosMu(2));
    QVERIFY(!oku.tarih(2).isValid());
    QVERIFY(oku.bosMu(4));
    QVERIFY(!oku.sonraki());

    Sorgu degistir(db(), QStringLiteral("UPDATE DENEME SET AD = ? WHERE NO >= ?"));
    QCOMPARE(degistir.bagla(QStringLiteral("x")).bagla(1).calistir().etkilenen(), 2);
    QCOMPARE(degistir.bagla(QStringLiteral("y")).bagla(3).calistir().etkilenen(), 0);
}

// A statement run while another's rows are being read leaves those rows whole.
void SorguTest::icIceOkunur() {
    const qint64 hepsi =
        Sorgu::tekDeger(db(), QStringLiteral("SELECT COUNT(*) FROM AYAR")).toLongLong();
    QVERIFY(hepsi > 2);
    Sorgu dis(db(), QStringLiteral("SELECT ANAHTAR FROM AYAR ORDER BY ANAHTAR"));
    dis.calistir();
    qint64 okunan = 0;
    while (dis.sonraki()) {
        Sorgu ic(db(), QStringLiteral("SELECT DEGER FROM AYAR WHERE ANAHTAR = ?"));
        QVERIFY(ic.bagla(dis.metin(0)).calistir().sonraki());
        ++okunan;
    }
    QCOMPARE(okunan, hepsi);
}

// A statement run again is kept prepared on its connection; a new connection (after the old
// one was dropped, as after a database restart) has none of them and prepares its own.
void SorguTest::tekrarlananlarYeniBaglantidaDa() {
    const auto oku = [this](const QString &anahtar) {
        Sorgu s(db(), QStringLiteral("SELECT DEGER FROM AYAR WHERE ANAHTAR = ?"));
        return s.bagla(anahtar).calistir().sonraki() ? s.metin(0) : QStringLiteral("yok");
    };
    Sorgu::yurut(db(), QStringLiteral("INSERT INTO AYAR (ANAHTAR, DEGER) VALUES ('T1', 'bir')"));
    for (int tur = 0; tur < 3; ++tur) {
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(oku(QStringLiteral("T1")), QStringLiteral("bir"));
            QCOMPARE(oku(QStringLiteral("T2")), QStringLiteral("yok"));
        }
        m_test->veritabani().baglantiyiBirak();
    }
}

QTEST_GUILESS_MAIN(SorguTest)
#include "tst_sorgu.moc"
