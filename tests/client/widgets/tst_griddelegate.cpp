// A wrapped cell too low for its text shows the lines that fit, the last one elided, instead of
// lines cut at the top and the bottom.
#include "GridDelegate.h"
#include "UiFonts.h"

#include <QFontMetrics>
#include <QTest>

class GridDelegateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wrappedText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lines"); // lines that fit the 40 px row
        QTest::addColumn<bool>("whole");
        const QString name = QString::fromUtf8("SİLİNDİR KAPAK CONTASI SELVA RİVA 1.2 BENZİNLİ");
        // Two lines of room for one short word: the text comes back unchanged.
        QTest::newRow("fits on one line") << QStringLiteral("ADET") << 120 << 2 << true;
        QTest::newRow("fits on two lines") << name << 260 << 2 << true;
        // At 120 px the name needs three lines but only two fit, so two come back and the last is
        // elided.
        QTest::newRow("needs three lines: two shown") << name << 120 << 2 << false;
        QTest::newRow("a row for one line only") << name << 120 << 1 << false;
    }
    void wrappedText() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, lines);
        QFETCH(bool, whole);
        const QFont font = UiFonts::tahoma(13);
        const QFontMetrics metrics(font);
        // The height is whole lines plus half a line. With a 16 px spacing and 2 lines, for
        // example, that gives 40 px: room for two lines but never a third.
        const QSize area(width, lines * metrics.lineSpacing() + metrics.lineSpacing() / 2);
        const QString shown = GridDelegate::wrappedText(text, font, area);
        if (whole) {
            QCOMPARE(shown, text);
            return;
        }
        // Lines in the result are separated by '\n'.
        const QStringList shownLines = shown.split(u'\n');
        QCOMPARE(shownLines.size(), lines);
        // The elided last line must end in U+2026, and no line may be wider than the cell.
        QVERIFY(shownLines.last().endsWith(QChar(0x2026)));
        for (const QString &line : shownLines)
            QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
        // Once the ellipsis is removed and the line trimmed, the first line must be a prefix of
        // the text, which shows lines are kept from the top rather than cut there.
        QString first = shownLines.first();
        first.remove(QChar(0x2026));
        QVERIFY(text.startsWith(first.trimmed()));
    }
};

QTEST_MAIN(GridDelegateTest)
#include "tst_griddelegate.moc"
