/*
 * Tests the badge tab bar from its layout rule up to the widget. BadgeTabLayout::of is checked
 * rect by rect on a 120 × 45 tab, and fit is checked on the font and boxes it picks.
 * BadgeTabButton is checked on its size and red badge pixels, and BadgeTabWidget on rows, clicks,
 * hidden tabs and captions. Captions take the "count=title" form, and a count above zero becomes a
 * "(n)" badge. The widget tests share nineTabs, whose label pages carry object names so a test can
 * find them.
 */
#include "BadgeTabBar.h"
#include "BadgeTabButton.h"
#include "BadgeTabLayout.h"
#include "BadgeTabWidget.h"
#include "GridFixture.h"
#include "UiFonts.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

class BadgeTabsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layout_data();
    void layout();
    void textFitsClearOfTheBadge_data();
    void textFitsClearOfTheBadge();
    void badgeIsDrawnInRedOnlyForACount_data();
    void badgeIsDrawnInRedOnlyForACount();
    void tabsHaveTheDesignedSize();
    void tabsWrapIntoRows();
    void clickingATabShowsItsPage();
    void hidingTheCurrentTabMovesOn();
    void setTabTextKeepsTheCaption();

private:
    static BadgeTabWidget *nineTabs(QWidget *parent);
    static int redPixels(const QImage &image, const QRect &area);
};

void BadgeTabsTest::layout_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("image");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("badge");
    QTest::addColumn<QRect>("imageRect");
    QTest::addColumn<QRect>("titleRect");
    QTest::addColumn<QRect>("badgeRect");

    // Expected rects for a 120 × 45 tab with a 32 × 32 picture. The title starts at x 35, just
    // after the picture inset by 3 px, and reaches the tab's right edge (35 + 85 = 120).
    const QRect picture(3, 6, 32, 32);
    const QRect title(35, 5, 85, 35);
    const QRect badge(37, 2, 81, 41);
    QTest::newRow("12=Sepet: badge (12)") << "12=Sepet" << true << false << "Sepet"
                                          << "(12)" << picture << title << badge;
    // A count of 0, a negative count or a caption with no '=' all give an empty badge and a null
    // badgeRect, while the picture and title rects stay the same.
    QTest::newRow("0=Sepet: no badge") << "0=Sepet" << true << false << "Sepet"
                                       << "" << picture << title << QRect();
    QTest::newRow("no '=': all title") << "Stok Listesi" << true << false << "Stok Listesi"
                                       << "" << picture << title << QRect();
    QTest::newRow("negative count: no badge") << "-3=Sepet" << true << false << "Sepet"
                                              << "" << picture << title << QRect();
    // Selecting a tab moves all three rects up by one pixel.
    QTest::newRow("selected tab stands 1 px higher")
        << "5=Duyurular" << true << true << "Duyurular"
        << "(5)" << picture.translated(0, -1) << title.translated(0, -1) << badge.translated(0, -1);
    // Without a picture, the title starts at x 0 and spans the full 120 px, and the badge box sits
    // 2 px in from each side.
    QTest::newRow("no picture: the text takes the tab")
        << "3=Bakiyeler" << false << false << "Bakiyeler"
        << "(3)" << QRect() << QRect(0, 5, 120, 35) << QRect(2, 2, 116, 41);
    // A title of 120 Ş characters keeps only its first 100; the rects are those of the ordinary
    // case.
    const QString longTitle = QString(120, u'Ş');
    QTest::newRow("title cut to 100 characters")
        << QStringLiteral("7=") + longTitle << true << false << longTitle.left(100) << "(7)"
        << picture << title << badge;
}

void BadgeTabsTest::layout() {
    QFETCH(QString, caption);
    QFETCH(bool, image);
    QFETCH(bool, selected);
    // An empty QSize stands for a tab with no picture.
    const QSize imageSize = image ? QSize(32, 32) : QSize();
    const BadgeTabLayout layout =
        BadgeTabLayout::of(QRect(0, 0, 120, 45), caption, imageSize, selected);
    QTEST(layout.title, "title");
    QTEST(layout.badge, "badge");
    QTEST(layout.imageRect, "imageRect");
    QTEST(layout.titleRect, "titleRect");
    QTEST(layout.badgeRect, "badgeRect");
}

void BadgeTabsTest::textFitsClearOfTheBadge_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("oneLine");  // the title fits on one line at some readable size
    QTest::addColumn<bool>("fullSize"); // drawn as designed: 13 px, in the rule's title area

    // Short titles fit on one line and the long ones wrap; only "Önceki Siparişler" is required to
    // keep the designed 13 px.
    QTest::newRow("Sepet") << "12=Sepet" << true << false;
    QTest::newRow("Stok Listesi") << "Stok Listesi" << true << false;
    QTest::newRow("Stok Listesi with a count") << "76=Stok Listesi" << true << false;
    QTest::newRow("Yeni Stoklar with a count") << "35=Yeni Stoklar" << true << false;
    QTest::newRow("Kampanyalı") << "8=Kampanyalı" << true << false;
    QTest::newRow("wide badge") << "1250=Bakiyeler" << true << false;
    QTest::newRow("Önceki Siparişler") << "Önceki Siparişler" << false << true;
    QTest::newRow("two lines and a badge") << "4=Önceki Siparişler" << false << false;
    QTest::newRow("Kampanyalı Stoklar") << "Kampanyalı Stoklar" << false << false;
}

// Whatever the font in use, the title stays whole inside the tab, at 10 px or more, and the
// badge never covers it. Where the designed size fits, the rule's placement holds unchanged.
void BadgeTabsTest::textFitsClearOfTheBadge() {
    QFETCH(QString, caption);
    QFETCH(bool, oneLine);
    QFETCH(bool, fullSize);
    // This tab is 42 px tall, 3 px less than in the layout test, so fit has less height to work
    // with.
    const QRect tab(0, 0, 120, 42);
    BadgeTabLayout layout = BadgeTabLayout::of(tab, caption, QSize(32, 32), false);
    const QFont designed = UiFonts::tahoma(13, true);
    // fit chooses the title font, text rect and flags and the badge box from the designed title
    // font and the badge font; the checks below read those results.
    layout.fit(designed, BadgeTabButton::badgeFont());

    const QFontMetrics metrics(layout.titleFont);
    // Measures the text as it would be drawn with the chosen font, rect and flags, so wrapping is
    // taken into account.
    const QRect drawn = metrics.boundingRect(layout.titleTextRect, layout.titleFlags, layout.title);
    QVERIFY(layout.titleFont.pixelSize() >= BadgeTabLayout::MinTitlePixelSize);
    QVERIFY2(tab.contains(drawn), qPrintable(caption));
    QVERIFY2(!drawn.intersects(layout.badgeBox), qPrintable(caption));
    if (!layout.badge.isEmpty()) {
        QVERIFY(tab.contains(layout.badgeBox));
        // However fit sizes the badge box, it keeps the top-right corner of the rule's badgeRect.
        QCOMPARE(layout.badgeBox.topRight(), layout.badgeRect.topRight());
    }
    // A drawn height under two line heights counts as one line.
    QCOMPARE(drawn.height() < 2 * metrics.height(), oneLine);
    // Where the designed size fits beside no badge, the rule's placement holds unchanged.
    const bool designedFits =
        QFontMetrics(designed).boundingRect(layout.title).width() < layout.titleRect.width();
    // fullSize forces this check even where the designed width test fails, as for the wrapped
    // "Önceki Siparişler".
    if ((designedFits && layout.badge.isEmpty()) || fullSize) {
        QCOMPARE(layout.titleFont.pixelSize(), 13);
        QCOMPARE(layout.titleTextRect, layout.titleRect);
    }
}

// Counts pixels that read as red: red above 200 with green and blue both under 130. White, grey
// and black never count. The loops include the rect's bottom and right edges.
int BadgeTabsTest::redPixels(const QImage &image, const QRect &area) {
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 130 && c.blue() < 130)
                ++red;
        }
    }
    return red;
}

void BadgeTabsTest::badgeIsDrawnInRedOnlyForACount_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("red");

    QTest::newRow("12=Sepet") << "12=Sepet" << true;
    QTest::newRow("0=Sepet") << "0=Sepet" << false;
    QTest::newRow("Sepet") << "Sepet" << false;
}

void BadgeTabsTest::badgeIsDrawnInRedOnlyForACount() {
    QFETCH(QString, caption);
    QFETCH(bool, red);
    BadgeTabButton button;
    button.setText(caption);
    const QImage image = button.grab().toImage();
    // The top-right quarter of the grab, where the badge is drawn; without a positive count it
    // must hold no red.
    const QRect topRight(image.width() / 2, 0, image.width() / 2, image.height() / 2);
    QCOMPARE(redPixels(image, topRight) > 0, red);
}

// Adds nine tabs whose pages are labels with object names matching the tab, so tests can find a
// page by name. The given window owns the widget.
BadgeTabWidget *BadgeTabsTest::nineTabs(QWidget *parent) {
    auto *tabs = new BadgeTabWidget(parent);
    const QStringList names =
        GridFixture::strings({"sstoklistesi", "ssepet", "sonceki", "sccariekstre", "syeniler",
                              "skampanyali", "sTabSheetduyuru", "sTabbakiyeler", "ss"});
    for (const QString &name : names) {
        auto *page = new QLabel(name);
        page->setObjectName(name);
        tabs->addTab(page, name);
    }
    return tabs;
}

void BadgeTabsTest::tabsHaveTheDesignedSize() {
    BadgeTabButton button;
    // A fresh button is 120 × 45 with a 13 px font, the same tab size the layout tests use.
    QCOMPARE(button.size(), QSize(120, 45));
    QCOMPARE(button.font().pixelSize(), 13);
}

void BadgeTabsTest::tabsWrapIntoRows() {
    QWidget window;
    BadgeTabWidget *tabs = nineTabs(&window);
    // With 120 px tabs, 500 px holds four per row, so nine tabs take three 45 px rows: 135 px in
    // all, with tab 4 opening the second row at (0, 45).
    tabs->resize(500, 400); // four tabs a row
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(tabs->tabBar()->rowCount(), 3);
    QCOMPARE(tabs->tabBar()->height(), 135);
    QCOMPARE(tabs->tabButton(4)->pos(), QPoint(0, 45));

    // Eight visible tabs fill exactly two rows, 90 px.
    tabs->setTabVisible(8, false);
    QCOMPARE(tabs->tabBar()->rowCount(), 2);
    QCOMPARE(tabs->tabBar()->height(), 90);
    QVERIFY(!tabs->tabButton(8)->isVisible());

    // Hidden tabs leave no gap: tab 2 moves into tab 1's slot at x 120.
    tabs->setTabVisible(1, false); // later tabs move up into its place
    QCOMPARE(tabs->tabButton(2)->pos(), QPoint(120, 0));
}

void BadgeTabsTest::clickingATabShowsItsPage() {
    QWidget window;
    BadgeTabWidget *tabs = nineTabs(&window);
    tabs->resize(1200, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(tabs->currentIndex(), 0);
    // The spy starts after tab 0 is already current, so it counts only the changes made below.
    QSignalSpy changed(tabs, &BadgeTabWidget::currentChanged);

    QTest::mouseClick(tabs->tabButton(2), Qt::LeftButton);
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("sonceki"));
    QVERIFY(tabs->currentWidget()->isVisible());
    QVERIFY(!tabs->widget(0)->isVisible());
    QVERIFY(tabs->tabButton(2)->isChecked());
    QVERIFY(!tabs->tabButton(0)->isChecked());

    // One change comes from the click and one from setCurrentWidget, making two signals, the last
    // carrying index 5.
    tabs->setCurrentWidget(tabs->widget(5));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toInt(), 5);
}

void BadgeTabsTest::hidingTheCurrentTabMovesOn() {
    QWidget window;
    BadgeTabWidget *tabs = nineTabs(&window);
    // Hiding the current last tab moves the current index back to 7; hiding a different tab
    // afterwards leaves the current one alone.
    tabs->setCurrentIndex(8);
    tabs->setTabVisible(8, false);
    QCOMPARE(tabs->currentIndex(), 7);
    tabs->setTabVisible(3, false);
    QCOMPARE(tabs->currentIndex(), 7);
    QVERIFY(!tabs->isTabVisible(3));
}

void BadgeTabsTest::setTabTextKeepsTheCaption() {
    QWidget window;
    BadgeTabWidget *tabs = nineTabs(&window);
    // setTabText keeps the full "count=title" caption, not just the title, and the page at that
    // index stays the same.
    tabs->setTabText(1, QStringLiteral("12=Sepet"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("12=Sepet"));
    QCOMPARE(tabs->indexOf(window.findChild<QWidget *>(QStringLiteral("ssepet"))), 1);
}

QTEST_MAIN(BadgeTabsTest)
#include "tst_badgetabs.moc"
