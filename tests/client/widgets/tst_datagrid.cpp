/*
 * Exercises the data grid over a five-row basket table, covering several areas: column width rules
 * (weighted by tags, chosen by screen width, best fit and auto width), the column chooser menu,
 * value filters and their popup, footer and group summaries, collapsible groups, detaching from
 * the table, incremental search, double-click and custom-draw callbacks, row heights and
 * alternating styles. Each test gets a fresh table and grid from init. The grid reads the table
 * through a pointer, and cleanup destroys the grid before the next init replaces the table.
 * Turkish is the default locale, so expected numbers use a dot for thousands and a comma for
 * decimals.
 */
#include "DataGrid.h"
#include "DataGridHeader.h"
#include "DataTableModel.h"
#include "GridDelegate.h"
#include "GridFilterPopup.h"
#include "GridFixture.h"
#include "SutunGenislikAyarla.h"

#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <numeric>

// Registers QList<int> so the width tests can carry it as a data column.
Q_DECLARE_METATYPE(QList<int>)

class DataGridTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void weightedWidths_data();
    void weightedWidths();
    void widthRuleByScreenWidth_data();
    void widthRuleByScreenWidth();
    void bestFitCoversTheLongestText();
    void bestFitKeepsTheBoldFooterWhole_data();
    void bestFitKeepsTheBoldFooterWhole();
    void autoWidthFillsTheGrid();
    void numbersAndDatesAreNeverCut_data();
    void numbersAndDatesAreNeverCut();
    void columnChooserOffersOnlyOfferedColumns();
    void columnChooserKeepsOneColumnShown();
    void filterKeepsPickedValues();
    void filterValuesAreDistinctAndSorted();
    void filterButtonOpensThePopup();
    void footerSummaries_data();
    void footerSummaries();
    void groupingWithGroupFooters();
    void groupsCollapseAndExpand();
    void detachedGridShowsNothing();
    void incrementalSearchFollowsTheFocusedColumn();
    void doubleClickReportsTheTableRow();
    void customDrawSeesTableRows();
    void rowAndHeaderHeights();
    void rowStylesAlternate();

private:
    // Owned here and read by the grid through a pointer; declared before m_grid, so at destruction
    // the grid goes first.
    DataTable m_table;
    std::unique_ptr<DataGrid> m_grid;
};

void DataGridTest::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
}

void DataGridTest::init() {
    // The table is reassigned only after cleanup has destroyed the previous grid, so no grid ever
    // points at a table while it is being overwritten.
    m_table = GridFixture::basketTable();
    m_grid = std::make_unique<DataGrid>();
    m_grid->setColumns(GridFixture::basketColumns());
    m_grid->setTable(&m_table);
    // Gives every test the same starting width.
    m_grid->resize(900, 400);
}

void DataGridTest::cleanup() {
    m_grid.reset();
}

void DataGridTest::weightedWidths_data() {
    QTest::addColumn<QList<int>>("tags");
    QTest::addColumn<int>("gridWidth");
    QTest::addColumn<QList<int>>("expected");

    // The expected widths fit a unit of (grid width − 30) / sum of tags, truncated, times each
    // tag: (630 − 30) / 6 = 100, so tags 2, 3 and 1 give 200, 300 and 100.
    QTest::newRow("2,3,1 on 630 px") << QList<int>{2, 3, 1} << 630 << QList<int>{200, 300, 100};
    // (100 − 30) / 3 = 23.33 truncates to 23, so tag 2 gets 46 and the row falls short rather than
    // being rounded up.
    QTest::newRow("unit is truncated") << QList<int>{1, 2} << 100 << QList<int>{23, 46};
    QTest::newRow("tag 0 stays 0 wide") << QList<int>{0, 1} << 130 << QList<int>{0, 100};
    // With every tag 0 there is nothing to divide by, and no widths come back.
    QTest::newRow("no weight changes nothing") << QList<int>{0, 0} << 500 << QList<int>{};
    // (20 − 30) / 1 would be negative, and the width is expected to be 0 instead.
    QTest::newRow("too narrow gives 0") << QList<int>{1} << 20 << QList<int>{0};
}

void DataGridTest::weightedWidths() {
    QFETCH(QList<int>, tags);
    QFETCH(int, gridWidth);
    QFETCH(QList<int>, expected);
    QCOMPARE(DataGrid::weightedWidths(tags, gridWidth), expected);
}

void DataGridTest::widthRuleByScreenWidth_data() {
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<bool>("proportional");

    // The rule switches between 1152 and 1153 px of screen: up to 1152 the grid best-fits its
    // columns, above it the tags decide.
    QTest::newRow("1152 px screen: best fit") << 1152 << false;
    QTest::newRow("1153 px screen: by tags") << 1153 << true;
    QTest::newRow("1920 px screen: by tags") << 1920 << true;
}

void DataGridTest::widthRuleByScreenWidth() {
    QFETCH(int, screenWidth);
    QFETCH(bool, proportional);
    QList<GridColumn> columns = GridFixture::basketColumns();
    // The lambda edits the local copy, which reaches the grid only through setColumns below.
    const auto shown = [&](int col, int tag) {
        columns[col].visible = true;
        columns[col].tag = tag;
    };
    // Only columns 2, 3 and 4 are shown, with tags 2, 3 and 1, matching the first weightedWidths
    // row on the same 630 px.
    for (GridColumn &column : columns)
        column.visible = false;
    shown(2, 2);
    shown(3, 3);
    shown(4, 1);
    columns[7].tag = 5; // hidden: takes no share
    m_grid->setColumns(columns);
    m_grid->resize(630, 300);

    // Taking the screen width as an argument lets both rules be checked on one display.
    SutunGenislikAyarla(*m_grid, screenWidth);

    const QList<int> widths = {m_grid->columnWidth(2), m_grid->columnWidth(3),
                               m_grid->columnWidth(4)};
    if (proportional) {
        QCOMPARE(widths, QList<int>({200, 300, 100}));
    } else {
        QCOMPARE(widths, QList<int>({m_grid->bestFitWidth(2), m_grid->bestFitWidth(3),
                                     m_grid->bestFitWidth(4)}));
        // Ensures best fit did not happen to produce the weighted widths, which would let the
        // first branch pass for the wrong reason.
        QVERIFY(widths != QList<int>({200, 300, 100}));
    }
    // A column shown later takes its share by the rule the grid applied, and the row still
    // fits the grid.
    m_grid->setColumnShown(7, true);
    int total = 0;
    for (const int col : m_grid->shownColumns())
        total += m_grid->columnWidth(col);
    if (proportional) {
        // Column 7 must get five units, a unit being column 3's width over its tag 3; recomputed
        // over tags 2, 3, 1 and 5, the unit is 600 / 11 = 54, giving 270 and a row total of 594.
        QCOMPARE(m_grid->columnWidth(7), 5 * (m_grid->columnWidth(3) / 3));
        QVERIFY(total <= 630 - 30);
    } else {
        // Under best fit, a column shown later keeps its designed width.
        QCOMPARE(m_grid->columnWidth(7), columns[7].width);
    }
}

void DataGridTest::bestFitCoversTheLongestText() {
    m_grid->bestFit();
    const QFontMetrics metrics(m_grid->font());
    // Both texts, measured in the grid's font, must be strictly narrower than their best-fit
    // columns.
    QVERIFY(m_grid->columnWidth(3) > metrics.horizontalAdvance(QStringLiteral("Şanzıman Yağı")));
    QVERIFY(m_grid->columnWidth(5) > metrics.horizontalAdvance(QStringLiteral("1.234,50")));
}

void DataGridTest::bestFitKeepsTheBoldFooterWhole_data() {
    QTest::addColumn<bool>("footerStyleFont"); // else the grid's own font
    QTest::newRow("grid font") << false;
    QTest::newRow("footer style with its own font") << true;
}

// The footer draws its sums in bold; a sum wider than every value of its column must still
// fit after best fit, not be cut with an ellipsis.
void DataGridTest::bestFitKeepsTheBoldFooterWhole() {
    QFETCH(bool, footerStyleFont);
    // Nine rows of 8888888.88 sum to 79999999.92, wider than any single value in the column.
    DataTable amounts({{QStringLiteral("TUTAR"), DbxType::Double}});
    for (int r = 0; r < 9; ++r) {
        amounts.appendRow();
        amounts.setReal(r, 0, 8888888.88);
    }
    DataGrid grid;
    grid.setColumns({{.name = QStringLiteral("cxTUTAR"),
                      .field = QStringLiteral("TUTAR"),
                      .caption = QStringLiteral("T"),
                      .footerSummary = GridSummary::Sum}});
    grid.setTable(&amounts);
    grid.setFooterVisible(true);
    if (footerStyleFont) {
        GridStyle footer = grid.gridStyle(GridStyleSlot::Footer);
        // The footer style's font is plain Arial, yet the footer font is still expected to be bold
        // below.
        QFont arial(QStringLiteral("Arial"));
        arial.setPixelSize(17);
        footer.font = arial;
        grid.setGridStyle(GridStyleSlot::Footer, footer);
    }
    grid.resize(600, 300);
    grid.bestFit();

    // With no display format on the column, the sum shows a decimal comma and no thousands
    // separators.
    QCOMPARE(grid.footerText(0), QStringLiteral("79999999,92"));
    QVERIFY(grid.footerFont().bold());
    const int drawn = QFontMetrics(grid.footerFont()).horizontalAdvance(grid.footerText(0));
    // The padding on both sides must fit in the column along with the bold text.
    QVERIFY2(
        drawn <= grid.columnWidth(0) - 2 * GridDelegate::TextPadding,
        qPrintable(
            QStringLiteral("%1 px of text in a %2 px column").arg(drawn).arg(grid.columnWidth(0))));
}

void DataGridTest::autoWidthFillsTheGrid() {
    const auto shownWidths = [this] {
        QList<int> widths;
        for (const int col : m_grid->shownColumns())
            widths.append(m_grid->columnWidth(col));
        return widths;
    };
    const auto sum = [](const QList<int> &widths) {
        return std::accumulate(widths.cbegin(), widths.cend(), 0);
    };
    const QList<int> before = shownWidths();
    m_grid->setColumnAutoWidth(true);
    // Read after auto width is switched on; the viewport excludes the frame and any vertical
    // scroll bar.
    const int available = m_grid->viewport()->width();
    QList<int> widths = shownWidths();
    QCOMPARE(sum(widths), available);
    // In proportion to the widths they had: the widest stays the widest.
    const auto widest = [](const QList<int> &w) {
        return std::max_element(w.cbegin(), w.cend()) - w.cbegin();
    };
    QCOMPARE(widest(widths), widest(before));

    m_grid->resize(600, 400);
    // Resizing, hiding a column and best fit each redistribute, so the shown widths keep summing
    // to the viewport width.
    QCOMPARE(sum(shownWidths()), m_grid->viewport()->width());
    m_grid->setColumnShown(m_grid->shownColumns().first(), false);
    QCOMPARE(sum(shownWidths()), m_grid->viewport()->width());
    m_grid->bestFit();
    QCOMPARE(sum(shownWidths()), m_grid->viewport()->width());
    // The share follows the best fit, however narrow the grid was meanwhile.
    QList<int> fits;
    for (const int col : m_grid->shownColumns())
        fits.append(m_grid->bestFitWidth(col));
    m_grid->resize(40, 400);
    m_grid->resize(900, 400);
    widths = shownWidths();
    const int available900 = m_grid->viewport()->width();
    const int total = sum(fits);
    // The last column is left out: with every other share truncated, the sum can only equal the
    // viewport width if it takes the remainder.
    for (int i = 0; i + 1 < widths.size(); ++i)
        QCOMPARE(widths.at(i), int(qint64(fits.at(i)) * available900 / total));
}

void DataGridTest::numbersAndDatesAreNeverCut_data() {
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("gridWidth");
    QTest::addColumn<bool>("fits"); // everything fits without a horizontal scroll bar
    for (const char *rule : {"weighted", "designed", "best fit", "auto width"}) {
        QTest::addRow("%s, 700 px", rule) << QString::fromLatin1(rule) << 700 << true;
        QTest::addRow("%s, 1200 px", rule) << QString::fromLatin1(rule) << 1200 << true;
    }
    // The designed widths total 50 + 400 + 40 + 60 + 60 = 610 px, past a 330 px grid, so a
    // horizontal scroll bar is expected while the number columns stay whole.
    QTest::newRow("designed, 330 px: numbers before the row's width")
        << QStringLiteral("designed") << 330 << false;
}

// Amounts of seven digits, dates and a long description under each width rule: every number
// and date, in its cells and its footer, is drawn whole on one line, and the description gives
// way instead.
void DataGridTest::numbersAndDatesAreNeverCut() {
    QFETCH(QString, rule);
    QFETCH(int, gridWidth);
    QFETCH(bool, fits);
    DataTable table(
        {{QStringLiteral("TARIH"), DbxType::Date},
         {QStringLiteral("ACIKLAMA"), DbxType::WideString},
         {QStringLiteral("MIKTAR"), DbxType::Int32},
         {QStringLiteral("TUTAR"), DbxType::Double, 0, true, QStringLiteral("#,###,##0.00")},
         {QStringLiteral("KDV"), DbxType::Double, 0, true, QStringLiteral("#,###,##0.00")}});
    // Days cycle through 1 to 28 of one month, and row 17 gets a four-digit amount among
    // seven-digit ones.
    for (int r = 0; r < 40; ++r) {
        table.appendRow();
        table.setValue(r, 0, QDate(2026, 12, 1 + r % 28));
        table.setValue(r, 1,
                       QStringLiteral("Ön fren balatası takımı, seramik, sensörlü %1").arg(r));
        table.setValue(r, 2, 100 + r);
        table.setValue(r, 3, r == 17 ? 1286.52 : 3381111.11 + r);
        table.setValue(r, 4, 608222.2 + r);
    }
    const auto column = [](const char *field, const char *caption, int tag, int width) {
        GridColumn c;
        c.field = QString::fromLatin1(field);
        c.name = c.field;
        c.caption = QString::fromUtf8(caption);
        c.tag = tag;
        c.width = width;
        return c;
    };
    // The tags weight the description three times as much as each other column.
    QList<GridColumn> columns{column("TARIH", "Sipariş Tarihi", 1, 50),
                              column("ACIKLAMA", "Stok Açıklama", 3, 400),
                              column("MIKTAR", "Miktar", 1, 40), column("TUTAR", "Tutar", 1, 60),
                              column("KDV", "Vergi Tutarı", 1, 60)};
    for (GridColumn &c : columns)
        c.footerSummary = c.field == u"TARIH" ? GridSummary::Count : GridSummary::Sum;
    columns[1].footerSummary = GridSummary::None;
    DataGrid grid;
    grid.setColumns(columns);
    grid.setTable(&table);
    grid.setFooterVisible(true);
    grid.resize(gridWidth, 400);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // 'designed' matches none of these branches and keeps the widths given in the columns.
    if (rule == u"weighted")
        grid.applyWeightedWidths();
    else if (rule == u"best fit")
        grid.bestFit();
    else if (rule == u"auto width")
        grid.setColumnAutoWidth(true);
    // Lets queued events run before the widths and the scroll bar are read.
    QTest::qWait(20);

    const QFontMetrics cells(grid.font());
    const QFontMetrics footer(grid.footerFont());
    const auto room = [&grid](int col) {
        // The room for text is the column width less one pixel and the padding on both sides; the
        // same room applies to cells and to the bold footer.
        return grid.columnWidth(col) - 1 - 2 * GridDelegate::TextPadding;
    };
    for (const int col : {0, 2, 3, 4}) {
        // The grid must report the date and number columns as kept whole, and the description,
        // below, as not.
        QVERIFY(grid.keepsWhole(col));
        for (int r = 0; r < table.rowCount(); ++r) {
            const QString text = grid.tableModel()->displayText(r, col);
            QVERIFY2(
                cells.horizontalAdvance(text) <= room(col),
                qPrintable(QStringLiteral("%1 in %2 px").arg(text).arg(grid.columnWidth(col))));
        }
        QVERIFY2(footer.horizontalAdvance(grid.footerText(col)) <= room(col),
                 qPrintable(grid.footerText(col)));
    }
    QVERIFY(!grid.keepsWhole(1));
    // The scroll bar is hidden exactly when the row is expected to fit.
    QCOMPARE(!grid.horizontalScrollBar()->isVisible(), fits);
    if (fits)
        QVERIFY(grid.columnWidth(1) < 400 || gridWidth >= 1200);
}

void DataGridTest::columnChooserOffersOnlyOfferedColumns() {
    // The menu has no parent, so the unique_ptr owns and deletes it.
    std::unique_ptr<QMenu> menu(m_grid->createColumnChooser(nullptr));
    QStringList names;
    for (const QAction *action : menu->actions())
        names << action->objectName();
    // The actions must be exactly these, in this order, identified by object name.
    QCOMPARE(names, GridFixture::strings({"colTARIH", "colBARKOD", "colSTOKADI", "colMIKTAR",
                                          "colNETTUTAR", "colDURUM", "colSATICI"}));
    QAction *seller = menu->findChild<QAction *>(QStringLiteral("colSATICI"));
    QCOMPARE(seller->text(), QStringLiteral("Satıcı"));
    QVERIFY(!seller->isChecked());
    // Column 5 has no caption, so its action falls back to the field name.
    QCOMPARE(menu->findChild<QAction *>(QStringLiteral("colNETTUTAR"))->text(),
             QStringLiteral("NETTUTAR"));

    // Triggering toggles the column: the hidden seller column is shown and its column record is
    // marked visible, and the shown barcode column is then hidden.
    seller->trigger();
    QVERIFY(m_grid->isColumnShown(7));
    QVERIFY(m_grid->gridColumn(7).visible);
    menu->findChild<QAction *>(QStringLiteral("colBARKOD"))->trigger();
    QVERIFY(!m_grid->isColumnShown(2));
}

void DataGridTest::columnChooserKeepsOneColumnShown() {
    for (const int col : m_grid->shownColumns()) {
        if (col != 3)
            m_grid->setColumnShown(col, false);
    }
    std::unique_ptr<QMenu> menu(m_grid->createColumnChooser(nullptr));
    QAction *last = menu->findChild<QAction *>(QStringLiteral("colSTOKADI"));
    QVERIFY(last->isChecked());
    // The last shown column's action stays checked but disabled, so the grid can't be emptied,
    // while the others stay enabled.
    QVERIFY(!last->isEnabled());
    QVERIFY(menu->findChild<QAction *>(QStringLiteral("colBARKOD"))->isEnabled());
}

void DataGridTest::filterKeepsPickedValues() {
    m_grid->setColumnFilter(7, {QStringLiteral("Ömer")});
    // Ömer is in table rows 1 and 3, so two records remain.
    QCOMPARE(m_grid->recordCount(), 2);
    QCOMPARE(m_grid->filteredRows(), std::vector<int>({1, 3}));
    // Filters on different columns combine: only row 1 has both Ömer and a quantity of 1.
    m_grid->setColumnFilter(4, {QStringLiteral("1")});
    QCOMPARE(m_grid->filteredRows(), std::vector<int>({1}));
    m_grid->clearColumnFilter(7);
    // Clearing one column's filter leaves the other in force.
    QCOMPARE(m_grid->recordCount(), 1);
    m_grid->clearFilters();
    QCOMPARE(m_grid->recordCount(), 5);
}

void DataGridTest::filterValuesAreDistinctAndSorted() {
    QStringList texts;
    for (const GridFilterValue &value : m_grid->filterValues(7))
        texts << value.text;
    // Values are distinct and sorted by Turkish rules, so Ömer comes after Can.
    QCOMPARE(texts, GridFixture::strings({"Ayşe", "Can", "Ömer"}));

    const QList<GridFilterValue> money = m_grid->filterValues(5);
    QCOMPARE(money.size(), 5);
    QCOMPARE(money.first().text, QString()); // the null
    // Keys keep the raw number, while texts use the locale's format.
    QCOMPARE(money.last().key, QStringLiteral("1234.5"));
    QCOMPARE(money.last().text, QStringLiteral("1.234,50"));
}

void DataGridTest::filterButtonOpensThePopup() {
    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
    auto *header = static_cast<DataGridHeader *>(m_grid->horizontalHeader());
    // Clicking the button in column 2's header section opens that column's filter popup.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header->filterButtonRect(2).center());
    QPointer<GridFilterPopup> popup = m_grid->filterPopup();
    QVERIFY(popup);
    auto *list = popup->findChild<QListWidget *>(QStringLiteral("filterValues"));
    QCOMPARE(list->count(), 6); // "(Tümü)" and five barcodes
    QCOMPARE(list->item(1)->text(), QStringLiteral("A200"));
    list->item(2)->setCheckState(Qt::Checked); // B100
    list->item(3)->setCheckState(Qt::Checked); // B250
    // Ticking some but not all values puts the all entry at index 0 into a partial state.
    QCOMPARE(list->item(0)->checkState(), Qt::PartiallyChecked);
    QTest::mouseClick(popup->findChild<QPushButton *>(QStringLiteral("filterOk")), Qt::LeftButton);
    QCOMPARE(m_grid->filteredRows(), std::vector<int>({0, 3}));
    // The QPointer turns null once the popup is deleted, and QTRY_VERIFY waits for that.
    QTRY_VERIFY(!popup);

    m_grid->showFilterPopup(2);
    popup = m_grid->filterPopup();
    list = popup->findChild<QListWidget *>(QStringLiteral("filterValues"));
    // Reopening shows the filter in force: B100 is still ticked, A200 is not.
    QCOMPARE(list->item(2)->checkState(), Qt::Checked);
    QCOMPARE(list->item(1)->checkState(), Qt::Unchecked);
    QTest::mouseClick(popup->findChild<QPushButton *>(QStringLiteral("filterClear")),
                      Qt::LeftButton);
    QCOMPARE(m_grid->recordCount(), 5);
    QVERIFY(!m_grid->hasColumnFilter(2));
}

void DataGridTest::footerSummaries_data() {
    QTest::addColumn<QString>("filterBarcode"); // empty: no filter
    QTest::addColumn<QStringList>("sums");      // count, MIKTAR, NETTUTAR
    QTest::addColumn<QStringList>("averages");  // MIKTAR, NETTUTAR

    // Averages skip nulls: 10 over four quantities is 2,5, and 1.345,49 over four amounts is
    // 336,3725, shown as 336,37.
    QTest::newRow("all rows, nulls left out")
        << QString() << GridFixture::strings({"5", "10", "1.345,49"})
        << GridFixture::strings({"2,5", "336,37"});
    // A lone null amount sums to 0,00 but has no average, so the average shows blank.
    QTest::newRow("only a null amount")
        << QStringLiteral("A200") << GridFixture::strings({"1", "1", "0,00"})
        << GridFixture::strings({"1", ""});
    QTest::newRow("only a null quantity")
        << QStringLiteral("B250") << GridFixture::strings({"1", "0", "99,99"})
        << GridFixture::strings({"", "99,99"});
}

void DataGridTest::footerSummaries() {
    QFETCH(QString, filterBarcode);
    QFETCH(QStringList, sums);
    QFETCH(QStringList, averages);
    if (!filterBarcode.isEmpty())
        m_grid->setColumnFilter(2, {filterBarcode});
    // Columns 1, 4 and 5 hold the count, the quantity sum and the amount sum.
    QCOMPARE(QStringList({m_grid->footerText(1), m_grid->footerText(4), m_grid->footerText(5)}),
             sums);
    m_grid->setFooterSummary(4, GridSummary::Average);
    m_grid->setFooterSummary(5, GridSummary::Average);
    QCOMPARE(QStringList({m_grid->footerText(4), m_grid->footerText(5)}), averages);
    // Column 3 has no summary and shows nothing.
    QCOMPARE(m_grid->footerText(3), QString());
}

void DataGridTest::groupingWithGroupFooters() {
    m_grid->setGroupColumn(7);
    // Groups are ordered by seller under Turkish collation, and each title joins the column
    // caption and the value.
    QCOMPARE(m_grid->groupCount(), 3);
    QCOMPARE(m_grid->groupTitle(0), QStringLiteral("Satıcı : Ayşe"));
    QCOMPARE(m_grid->groupTitle(1), QStringLiteral("Satıcı : Can"));
    QCOMPARE(m_grid->groupTitle(2), QStringLiteral("Satıcı : Ömer"));
    // Group footers sum within their group, while the grid footer still sums every row.
    QCOMPARE(m_grid->groupFooterText(0, 4), QStringLiteral("6"));
    QCOMPARE(m_grid->groupFooterText(0, 5), QStringLiteral("1.244,75"));
    QCOMPARE(m_grid->groupFooterText(2, 4), QStringLiteral("1"));
    QCOMPARE(m_grid->groupFooterText(2, 5), QStringLiteral("99,99"));
    QCOMPARE(m_grid->footerText(5), QStringLiteral("1.345,49"));

    // Header, rows and footer of each group, in the group's order.
    QList<int> rows;
    for (int r = 0; r < m_grid->model()->rowCount(); ++r)
        rows << m_grid->sourceRow(r);
    // -1 marks group header and footer rows: three headers, five data rows and three footers make
    // eleven, with Ayşe holding rows 0 and 2, Can row 4, and Ömer rows 1 and 3.
    QCOMPARE(rows, QList<int>({-1, 0, 2, -1, -1, 4, -1, -1, 1, 3, -1}));
    QCOMPARE(m_grid->rowKind(0), GridRowKind::GroupHeader);
    QCOMPARE(m_grid->rowKind(3), GridRowKind::GroupFooter);
    // The group footer row carries its sum as display data in the amount column.
    QCOMPARE(m_grid->model()->index(3, 5).data().toString(), QStringLiteral("1.244,75"));
    // Only data rows are listed, in the order the view shows them.
    QCOMPARE(m_grid->allRowsInViewOrder(), std::vector<int>({0, 2, 4, 1, 3}));

    m_grid->setGroupColumn(-1);
    // Group column -1 ends grouping, leaving one model row per table row.
    QCOMPARE(m_grid->model()->rowCount(), 5);
}

void DataGridTest::groupsCollapseAndExpand() {
    m_grid->setGroupColumn(7);
    m_grid->collapseAllGroups();
    // Three headers and three footers remain when every group is collapsed.
    QCOMPARE(m_grid->model()->rowCount(), 6); // headers and footers stay
    QVERIFY(!m_grid->isGroupExpanded(1));
    m_grid->setGroupExpanded(2, true);
    // Expanding Ömer's group puts its two rows after its header at view row 4, so view row 5 is
    // table row 1.
    QCOMPARE(m_grid->model()->rowCount(), 8);
    QCOMPARE(m_grid->sourceRow(5), 1);

    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
    const QRect header = m_grid->visualRect(m_grid->model()->index(0, 2));
    // Double-clicking a group header expands it, and Left on the focused header collapses it
    // again.
    QTest::mouseDClick(m_grid->viewport(), Qt::LeftButton, {}, header.center());
    QVERIFY(m_grid->isGroupExpanded(0));
    m_grid->setCurrentIndex(m_grid->model()->index(0, 2));
    QTest::keyClick(m_grid.get(), Qt::Key_Left);
    QVERIFY(!m_grid->isGroupExpanded(0));
}

void DataGridTest::detachedGridShowsNothing() {
    QSignalSpy focused(m_grid.get(), &DataGrid::focusedRowChanged);
    // Detaching disables the grid and empties its rows, focus and footer, while the table can
    // still change underneath.
    m_grid->detach();
    QVERIFY(m_grid->isDetached());
    QVERIFY(!m_grid->isEnabled());
    QCOMPARE(m_grid->model()->rowCount(), 0);
    QCOMPARE(m_grid->focusedRow(), -1);
    QCOMPARE(m_grid->footerText(1), QStringLiteral(""));

    // What a background load does meanwhile.
    m_table.appendRow();
    // Row 5 is the row just appended.
    m_table.setText(5, 2, QStringLiteral("E500"));

    m_grid->attach();
    QVERIFY(m_grid->isEnabled());
    // Attaching picks up the row added meanwhile and focuses the first row.
    QCOMPARE(m_grid->model()->rowCount(), 6);
    QCOMPARE(m_grid->focusedRow(), 0);
    QCOMPARE(m_grid->footerText(1), QStringLiteral("6"));
    QCOMPARE(focused.count(), 2);
    QCOMPARE(focused.last().at(0).toInt(), 0);
}

void DataGridTest::incrementalSearchFollowsTheFocusedColumn() {
    m_grid->setCurrentIndex(m_grid->model()->index(0, 2));
    // The search runs in the focused column, here the barcode column.
    m_grid->keyboardSearch(QStringLiteral("c3"));
    QCOMPARE(m_grid->focusedRow(), 2);

    QList<GridColumn> columns = GridFixture::basketColumns();
    columns[3].incrementalSearch = false;
    m_grid->setColumns(columns);
    m_grid->setCurrentIndex(m_grid->model()->index(0, 3));
    // Waiting out the keyboard input interval makes the next search start afresh instead of
    // extending the earlier text.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    m_grid->keyboardSearch(QStringLiteral("Fren"));
    // Column 3 has incremental search off, so the focus stays on row 0.
    QCOMPARE(m_grid->focusedRow(), 0);
}

void DataGridTest::doubleClickReportsTheTableRow() {
    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
    // Sorting descending by barcode puts table row 4 at the top, which shows that the signal
    // reports table rows rather than view rows.
    m_grid->sortByColumn(2, Qt::DescendingOrder);
    QSignalSpy clicked(m_grid.get(), &DataGrid::rowDoubleClicked);
    const QRect cell = m_grid->visualRect(m_grid->model()->index(0, 3));
    QTest::mouseDClick(m_grid->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(0).toInt(), 4); // D400 sorts first
    // The second argument is the clicked column.
    QCOMPARE(clicked.first().at(1).toInt(), 3);
    QCOMPARE(m_grid->focusedValue(u"BARKOD").toString(), QStringLiteral("D400"));
}

void DataGridTest::customDrawSeesTableRows() {
    QSet<int> drawn;
    QSet<int> selected;
    QSet<const DataTable *> tables;
    // The callback receives table rows rather than view rows, together with the table and the
    // selection state.
    m_grid->setColumnCustomDraw(3, [&](const GridCell &cell) {
        drawn.insert(cell.row);
        tables.insert(cell.table);
        if (cell.selected)
            selected.insert(cell.row);
        return true;
    });
    m_grid->sortByColumn(2, Qt::AscendingOrder);
    m_grid->setFocusedRow(3);
    // grab() paints the grid off screen, which runs the callback for each drawn cell of column 3.
    m_grid->grab();
    QCOMPARE(drawn, QSet<int>({0, 1, 2, 3, 4}));
    // Only the focused row is drawn as selected, identified by its table row after the sort.
    QCOMPARE(selected, QSet<int>({3}));
    QCOMPARE(tables, QSet<const DataTable *>({&m_table}));
}

void DataGridTest::rowAndHeaderHeights() {
    m_grid->setDataRowHeight(60);
    m_grid->setHeaderHeight(40);
    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
    QCOMPARE(m_grid->rowHeight(0), 60);
    QCOMPARE(m_grid->rowHeight(4), 60);
    QCOMPARE(m_grid->horizontalHeader()->height(), 40);
}

void DataGridTest::rowStylesAlternate() {
    m_grid->setGridStyle(GridStyleSlot::Even, GridStyle::cxStyle2());
    m_grid->setGridStyle(GridStyleSlot::Odd, GridStyle::cxStyle1());
    QCOMPARE(m_grid->rowStyle(0, GridRowKind::Data, false).background, QColor(Qt::white));
    // Odd and even slots alternate by row, and a selected row gets its own background over them.
    QCOMPARE(m_grid->rowStyle(1, GridRowKind::Data, false).background, QColor(239, 239, 239));
    QCOMPARE(m_grid->rowStyle(1, GridRowKind::Data, true).background, QColor(210, 240, 249));
    // A default-constructed style clears the odd slot.
    m_grid->setGridStyle(GridStyleSlot::Odd, GridStyle());
    QCOMPARE(m_grid->rowStyle(1, GridRowKind::Data, false).background,
             GridStyle::cxStyle1().background); // falls back to the content style
}

QTEST_MAIN(DataGridTest)
#include "tst_datagrid.moc"
