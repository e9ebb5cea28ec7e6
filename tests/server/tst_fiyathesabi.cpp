/*
 * Data-driven Qt tests for whole-kuruş price arithmetic. Each satir row gives a unit price, a
 * quantity, discount rates and a VAT percent, and checks every amount FiyatHesabi::satir returns
 * for the line. The other slots check how a set of rates is written as text and combined into one
 * rate, and how Para turns a lira double into whole kuruş. Rate sets are built with the oranlar
 * helper, and the tests run without an application object.
 */
#include "FiyatHesabi.h"
#include "IndirimOranlari.h"
#include "Para.h"

#include <QTest>

// Registering the type lets QTest store it in a data column and read it back with QFETCH.
Q_DECLARE_METATYPE(IndirimOranlari)

class FiyatHesabiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void satir_data();
    void satir();
    void yazi_data();
    void yazi();
    void birlesik();
    void kurus_data();
    void kurus();
};

namespace {

// Copies the given rates into the first slots of oran; slots past the list keep whatever an
// IndirimOranlari holds by default.
IndirimOranlari oranlar(std::initializer_list<qint32> liste) {
    IndirimOranlari o;
    std::copy(liste.begin(), liste.end(), o.oran.begin());
    return o;
}

} // namespace

void FiyatHesabiTest::satir_data() {
    QTest::addColumn<qint64>("fiyat");
    QTest::addColumn<qint64>("miktar");
    QTest::addColumn<IndirimOranlari>("oranlar");
    QTest::addColumn<int>("kdv");
    QTest::addColumn<qint64>("tutar");
    QTest::addColumn<qint64>("indirim");
    QTest::addColumn<qint64>("net");
    QTest::addColumn<qint64>("vergi");
    QTest::addColumn<qint64>("netBirim");
    QTest::addColumn<qint64>("kdvDahilBirim");

    // All amounts in kuruş, rates in hundredths of a percent.
    QTest::newRow("10 then 5 percent, VAT 20")
        << 10000LL << 1LL << oranlar({1000, 0, 500, 0}) << 20 << 10000LL << 1450LL << 8550LL
        << 1710LL << 8550LL << 10260LL;
    // 3 × 1000 = 3000 less 33.33 percent leaves 2000.1, which rounds to 2000, so the discount is
    // 1000. VAT at 18 percent is 360, and the net unit price 2000 / 3 = 666.67 rounds to 667.
    QTest::newRow("33.33 percent of 3 × 10.00: net 2000.1 kuruş rounds down")
        << 1000LL << 3LL << oranlar({3333}) << 18 << 3000LL << 1000LL << 2000LL << 360LL << 667LL
        << 787LL;
    // 200000 × 0.9⁴ = 131220, so the discount is 68780 and not the 80000 a summed 40 percent would
    // give. The net unit price is 65610, and 65610 × 1.2 = 78732.
    QTest::newRow("four chained rates are not their sum")
        << 100000LL << 2LL << oranlar({1000, 1000, 1000, 1000}) << 20 << 200000LL << 68780LL
        << 131220LL << 26244LL << 65610LL << 78732LL;
    // The net of 5 × 0.5 = 2.5 kuruş becomes 3, and the discount is what remains, 2.
    QTest::newRow("half a kuruş rounds away from zero")
        << 5LL << 1LL << oranlar({5000}) << 18 << 5LL << 2LL << 3LL << 1LL << 3LL << 4LL;
    QTest::newRow("a negative rate is skipped")
        << 10000LL << 1LL << oranlar({-1000}) << 20 << 10000LL << 0LL << 10000LL << 2000LL
        << 10000LL << 12000LL;
    QTest::newRow("a rate above 100 percent counts as 100")
        << 10000LL << 4LL << oranlar({12000}) << 20 << 40000LL << 40000LL << 0LL << 0LL << 0LL
        << 0LL;
    QTest::newRow("VAT 0") << 12345LL << 2LL << oranlar({}) << 0 << 24690LL << 0LL << 24690LL << 0LL
                           << 12345LL << 12345LL;
    // Price times quantity comes near 10¹² kuruş here, and four fractional rates are chained, so
    // the row shows whether any precision is lost.
    QTest::newRow("largest line stays exact")
        << 99999999LL << 10000LL << oranlar({3333, 3333, 3333, 3333}) << 20 << 999999990000LL
        << 802429618642LL << 197570371358LL << 39514074272LL << 19757037LL << 23708444LL;
}

void FiyatHesabiTest::satir() {
    QFETCH(qint64, fiyat);
    QFETCH(qint64, miktar);
    QFETCH(IndirimOranlari, oranlar);
    QFETCH(int, kdv);

    const SatirTutari s = FiyatHesabi::satir(fiyat, miktar, oranlar, kdv);
    QTEST(s.tutar, "tutar");
    QTEST(s.indirimTutar, "indirim");
    QTEST(s.netTutar, "net");
    QTEST(s.vergiTutari, "vergi");
    QTEST(s.netBirimFiyat, "netBirim");
    QTEST(s.kdvDahilBirimFiyat, "kdvDahilBirim");
    // The VAT-included total is never given as a column; in every row it must be exactly net plus
    // VAT.
    QCOMPARE(s.kdvDahilTutar, s.netTutar + s.vergiTutari);
}

void FiyatHesabiTest::yazi_data() {
    QTest::addColumn<IndirimOranlari>("oranlar");
    QTest::addColumn<QString>("yazi");
    QTest::newRow("two rates") << oranlar({1000, 500}) << QStringLiteral("10+5");
    QTest::newRow("fraction") << oranlar({3333}) << QStringLiteral("33,33");
    QTest::newRow("one decimal") << oranlar({1050}) << QStringLiteral("10,5");
    QTest::newRow("none") << oranlar({}) << QStringLiteral("0");
    // Zero and negative rates are dropped, and hundredths are written with a comma and without
    // trailing zeros, so 250 gives "2,5" and 1 gives "0,01".
    QTest::newRow("gaps and negatives left out")
        << oranlar({0, 250, -100, 1}) << QStringLiteral("2,5+0,01");
}

void FiyatHesabiTest::yazi() {
    QFETCH(IndirimOranlari, oranlar);
    QTEST(oranlar.yazi(), "yazi");
}

void FiyatHesabiTest::birlesik() {
    // Chained rates: 1 − 0.9 × 0.9 = 0.19, which is 1900 in hundredths of a percent.
    QCOMPARE(oranlar({1000, 1000}).birlesik(), 1900);
    QCOMPARE(oranlar({}).birlesik(), 0);
    QCOMPARE(oranlar({3333}).birlesik(), 3333);
}

void FiyatHesabiTest::kurus_data() {
    QTest::addColumn<double>("lira");
    QTest::addColumn<qint64>("kurus");
    // The double nearest 1.005 lies just below it, yet 101 is expected, so rounding must follow
    // the decimal form.
    QTest::newRow("1.005 on its decimal form") << 1.005 << 101LL;
    QTest::newRow("2.675") << 2.675 << 268LL;
    QTest::newRow("negative") << -1.005 << -101LL;
    // 0.1 + 0.2 is slightly above 0.3 as a double and must still give exactly 30.
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << 30LL;
    QTest::newRow("thousands") << 12345.67 << 1234567LL;
    QTest::newRow("below a kuruş") << 0.004 << 0LL;
}

void FiyatHesabiTest::kurus() {
    QFETCH(double, lira);
    QTEST(Para::kurus(lira), "kurus");
    // Every value in the table, negatives and sub-kuruş amounts included, must also count as
    // valid.
    QVERIFY(Para::gecerliMi(lira));
}

// The appless variant creates no QApplication.
QTEST_APPLESS_MAIN(FiyatHesabiTest)
#include "tst_fiyathesabi.moc"
