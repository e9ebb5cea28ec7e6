/*
 * Tests Yuvarla, which rounds to two decimals, and formatFloat, which renders a value through a
 * pattern in a given locale. Every rounding case is checked three ways: against a fixed expected
 * value, and against formatAndRead in Turkish and in English, so rounding by Yuvarla and rounding
 * by formatting must agree. Formatting cases cover thousands grouping, mandatory and optional
 * digits, quoted literals, and ';' sections for positive, negative and zero values. Each case runs
 * in both locales, whose decimal and group separators are swapped.
 */
#include "FormatFloat.h"
#include "Yuvarla.h"

#include <QTest>

#include <limits>

namespace {

// Turkish uses '.' for groups and ',' for decimals; English uses the reverse.
const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
const QLocale english(QLocale::English, QLocale::UnitedStates);

// What rounding by formatting does: write with "#,###,##.00", drop the thousands separators
// and read the text back in the same locale.
double formatAndRead(double value, const QLocale &locale) {
    QString text = formatFloat(QStringLiteral("#,###,##.00"), value, locale);
    text.remove(locale.groupSeparator());
    if (text.startsWith(locale.decimalPoint()) || text.startsWith(u'-' + locale.decimalPoint()))
        text.insert(text.indexOf(locale.decimalPoint()), u'0');
    bool ok = false;
    const double result = locale.toDouble(text, &ok);
    // Text that does not parse becomes NaN, which never compares equal and so fails the case.
    return ok ? result : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

class MoneyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void yuvarla_data();
    void yuvarla();
    void formatFloat_data();
    void formatFloat();
    void nonFiniteValues();
};

void MoneyTest::yuvarla_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    QTest::newRow("three decimals up") << 1234.567 << 1234.57;
    // As a double, 1.005 is stored just below 1.005, yet the expected result is 1.01: the rounding
    // goes by the decimal form, half away from zero.
    QTest::newRow("1.005 is a half on its decimal form") << 1.005 << 1.01;
    QTest::newRow("2.675 is a half on its decimal form") << 2.675 << 2.68;
    QTest::newRow("1.015") << 1.015 << 1.02;
    QTest::newRow("0.125") << 0.125 << 0.13;
    QTest::newRow("below half") << 1.0049999 << 1.0;
    // Halves round away from zero for negatives too: -2.675 gives -2.68.
    QTest::newRow("negative half away from zero") << -2.675 << -2.68;
    QTest::newRow("negative three decimals") << -1234.567 << -1234.57;
    QTest::newRow("below 1") << 0.555 << 0.56;
    QTest::newRow("rounds to zero") << 0.004 << 0.0;
    QTest::newRow("negative rounds to zero") << -0.004 << 0.0;
    QTest::newRow("half cent") << 0.005 << 0.01;
    QTest::newRow("carry into integer") << 9.995 << 10.0;
    QTest::newRow("carry over thousands") << 999999.999 << 1000000.0;
    // 0.1 + 0.2 is 0.30000000000000004 as a double and rounds to 0.3.
    QTest::newRow("sum error of doubles") << 0.1 + 0.2 << 0.3;
    QTest::newRow("vat of 6.67") << 6.67 * 1.18 << 7.87;
    QTest::newRow("already two decimals") << 23.61 << 23.61;
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("large") << 123456789012.345 << 123456789012.35;
    // Only 15 significant digits are kept: 12345678901234567 becomes 123456789012346 followed by
    // two zeros.
    QTest::newRow("beyond 15 digits") << 12345678901234567.0 << 12345678901234600.0;
    // A value far below a cent rounds to 0.
    QTest::newRow("tiny") << 1e-300 << 0.0;
}

void MoneyTest::yuvarla() {
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(Yuvarla(value), expected);
    QCOMPARE(Yuvarla(value), formatAndRead(value, turkish));
    QCOMPARE(Yuvarla(value), formatAndRead(value, english));
}

void MoneyTest::formatFloat_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("turkishText");
    QTest::addColumn<QString>("englishText");

    const QString money = QStringLiteral("#,###,##0.00");
    // Two mandatory integer digits pad 5.5 to "05,50"; with none (noZero), 0.5 prints as ",50".
    const QString twoDigits = QStringLiteral("#,###,##00.00");
    const QString noZero = QStringLiteral("#,###,##.00");
    // The negative section carries its own '-', and "-5,00 TL" shows the sign appears only once.
    const QString currencyEdit = QStringLiteral(",0.00 TL;-,0.00 TL");

    QTest::newRow("money thousands") << money << 1234.5 << "1.234,50"
                                     << "1,234.50";
    QTest::newRow("money millions") << money << 1234567.891 << "1.234.567,89"
                                    << "1,234,567.89";
    QTest::newRow("money 1.005") << money << 1.005 << "1,01"
                                 << "1.01";
    QTest::newRow("money zero") << money << 0.0 << "0,00"
                                << "0.00";
    QTest::newRow("money below 1") << money << 0.5 << "0,50"
                                   << "0.50";
    QTest::newRow("money negative") << money << -1234.567 << "-1.234,57"
                                    << "-1,234.57";
    // -0.001 rounds to zero and prints without a sign.
    QTest::newRow("money negative zero") << money << -0.001 << "0,00"
                                         << "0.00";
    QTest::newRow("money exactly 1000") << money << 1000.0 << "1.000,00"
                                        << "1,000.00";
    QTest::newRow("money 999") << money << 999.0 << "999,00"
                               << "999.00";
    // The integer part is not limited by the number of placeholders; grouping goes on for every
    // three digits.
    QTest::newRow("money beyond placeholders") << money << 1e15 << "1.000.000.000.000.000,00"
                                               << "1,000,000,000,000,000.00";
    QTest::newRow("two digits 5.5") << twoDigits << 5.5 << "05,50"
                                    << "05.50";
    QTest::newRow("two digits 4.72") << twoDigits << 4.72 << "04,72"
                                     << "04.72";
    QTest::newRow("two digits 118") << twoDigits << 118.0 << "118,00"
                                    << "118.00";
    QTest::newRow("two digits zero") << twoDigits << 0.0 << "00,00"
                                     << "00.00";
    QTest::newRow("no zero 0.5") << noZero << 0.5 << ",50"
                                 << ".50";
    QTest::newRow("no zero zero") << noZero << 0.0 << ",00"
                                  << ".00";
    QTest::newRow("no zero 1234.567") << noZero << 1234.567 << "1.234,57"
                                      << "1,234.57";
    QTest::newRow("no zero -0.25") << noZero << -0.25 << "-,25"
                                   << "-.25";
    QTest::newRow("currency edit positive") << currencyEdit << 1234.5 << "1.234,50 TL"
                                            << "1,234.50 TL";
    QTest::newRow("currency edit negative section") << currencyEdit << -5.0 << "-5,00 TL"
                                                    << "-5.00 TL";
    QTest::newRow("optional decimals trimmed") << QStringLiteral("0.0#") << 1.5 << "1,5"
                                               << "1.5";
    QTest::newRow("optional decimals used") << QStringLiteral("0.0#") << 1.234 << "1,23"
                                            << "1.23";
    QTest::newRow("no thousands") << QStringLiteral("0.00") << 1234.5 << "1234,50"
                                  << "1234.50";
    // With no decimal places, 1234.5 rounds up to 1235.
    QTest::newRow("integer only") << QStringLiteral("#,##0") << 1234.5 << "1.235"
                                  << "1,235";
    // A ';' inside quotes is literal text and does not start a new section.
    QTest::newRow("quoted literal") << QStringLiteral("0.00 'a;b'") << 2.0 << "2,00 a;b"
                                    << "2.00 a;b";
    // 0.001 selects the zero section, so the choice is made on the rounded value.
    QTest::newRow("zero section") << QStringLiteral("0.00;-0.00;'yok'") << 0.001 << "yok"
                                  << "yok";
}

void MoneyTest::formatFloat() {
    QFETCH(QString, pattern);
    QFETCH(double, value);
    QFETCH(QString, turkishText);
    QFETCH(QString, englishText);
    QCOMPARE(::formatFloat(pattern, value, turkish), turkishText);
    QCOMPARE(::formatFloat(pattern, value, english), englishText);
}

void MoneyTest::nonFiniteValues() {
    const QString money = QStringLiteral("#,###,##0.00");
    // NaN prints as "NAN" and negative infinity as "-INF"; Yuvarla passes NaN through unchanged.
    QCOMPARE(::formatFloat(money, std::numeric_limits<double>::quiet_NaN(), turkish),
             QStringLiteral("NAN"));
    QCOMPARE(::formatFloat(money, -std::numeric_limits<double>::infinity(), turkish),
             QStringLiteral("-INF"));
    QVERIFY(std::isnan(Yuvarla(std::numeric_limits<double>::quiet_NaN())));
}

QTEST_APPLESS_MAIN(MoneyTest)
#include "tst_money.moc"
