// The currency field reads back the number it shows, whatever text its display format puts
// around it, and never more than its maximum.
#include "CurrencyEdit.h"

#include <QTest>

class CurrencyEditTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Turkish is the default locale for every test here, so expected texts group thousands with a
    // dot and use a decimal comma, as in 1.234,50.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    void readsBackWhatItShows_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QStringLiteral("#,###,##0.00") << 1234.5
                               << QStringLiteral("1.234,50");
        // The part after the semicolon formats negative values, and both parts put TL after the
        // number.
        QTest::newRow("lira suffix")
            << QStringLiteral(",0.00 TL;-,0.00 TL") << 1234.5 << QStringLiteral("1.234,50 TL");
        QTest::newRow("negative with suffix")
            << QStringLiteral(",0.00 TL;-,0.00 TL") << -20.0 << QStringLiteral("-20,00 TL");
        // 0.125 shows as 0,13, so the half rounds up rather than to even.
        QTest::newRow("rounded to two decimals")
            << QStringLiteral(",0.00 TL;-,0.00 TL") << 0.125 << QStringLiteral("0,13 TL");
    }
    void readsBackWhatItShows() {
        QFETCH(QString, format);
        QFETCH(double, value);
        QFETCH(QString, shown);
        CurrencyEdit edit;
        edit.setDisplayFormat(format);
        edit.setValue(value);
        QCOMPARE(edit.text(), shown);
        // The value reads back the shown, rounded number, so the one row that needs rounding
        // expects 0.13 instead of 0.125.
        QCOMPARE(edit.value(), value == 0.125 ? 0.13 : value);
    }

    void typedTextReadsAsItsNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::newRow("bare number") << QStringLiteral("250") << 250.0;
        QTest::newRow("decimal comma") << QStringLiteral("12,5") << 12.5;
        QTest::newRow("with the suffix") << QStringLiteral("180,00 TL") << 180.0;
        // Text with no digits reads as 0, the same as empty text.
        QTest::newRow("not a number") << QStringLiteral("TL") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
    }
    void typedTextReadsAsItsNumber() {
        QFETCH(QString, typed);
        QFETCH(double, value);
        CurrencyEdit edit;
        edit.setDisplayFormat(QStringLiteral(",0.00 TL;-,0.00 TL"));
        edit.setText(typed);
        QCOMPARE(edit.value(), value);
    }

    void neverAboveItsMaximum() {
        CurrencyEdit edit;
        edit.setMaximum(100);
        // Typed text above the maximum already reads as the maximum before editing finishes.
        edit.setText(QStringLiteral("150"));
        QCOMPARE(edit.value(), 100.0);
        Q_EMIT edit.editingFinished();
        // With no display format set, the finished text still shows two decimals with the locale's
        // comma.
        QCOMPARE(edit.text(), QStringLiteral("100,00"));
        edit.setValue(99.5);
        QCOMPARE(edit.value(), 99.5);
        // setValue clamps too, while a value just under the maximum is kept as given.
        edit.setValue(250);
        QCOMPARE(edit.value(), 100.0);
    }
};

QTEST_MAIN(CurrencyEditTest)
#include "tst_currencyedit.moc"
