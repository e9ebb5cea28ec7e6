// bench_grid [rows...]: time from a model reset to the first full paint of a DataGrid, and
// per scroll step, for the grid's own model chain over a DataTable and for a constant model
// in the same view. Prints medians of several runs in milliseconds.
#include "ConstantModel.h"
#include "DataGrid.h"
#include "DataTable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// Seven runs give an odd count, so median() returns the fourth sorted value.
constexpr int Runs = 7;
constexpr int ScrollSteps = 40;

// Builds 15 columns in a fixed order: 0–6 text, 7–10 integer and 11–14 double with a money format.
// The fill loops below and gridColumns index by these positions.
DataTable stockTable(int rows)
{
    const QString money = QStringLiteral("#,###,##0.00");
    QList<DataColumn> columns;
    for (const char *name : {"DURUM", "BARKOD", "ADI", "MARKA", "MODEL", "OZELKOD", "OEMNO"})
        columns.append({QString::fromLatin1(name), DbxType::WideString, 50, true, QString()});
    for (const char *name : {"RESIM", "Y", "K", "KDV"})
        columns.append({QString::fromLatin1(name), DbxType::Int32, 0, true, QString()});
    for (const char *name : {"LISTEFIYAT1", "KAMPFIYAT", "NETFIYAT", "KDVDAHIL"})
        columns.append({QString::fromLatin1(name), DbxType::Double, 0, true, money});
    DataTable table(columns);
    table.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        table.appendRow();
        table.setText(r, 0, QString::number(r % 5));
        table.setText(r, 1, QStringLiteral("VR%1").arg(100000 + r));
        table.setText(r, 2, QStringLiteral("Fren Balatası Ön Takım %1").arg(r % 97));
        table.setText(r, 3, QStringLiteral("Marka %1").arg(r % 13));
        table.setText(r, 4, QStringLiteral("Model %1").arg(r % 31));
        table.setText(r, 5, QStringLiteral("ÖZ%1").arg(r % 7));
        table.setText(r, 6, QStringLiteral("OEM-%1").arg(r * 7));
        for (int c = 7; c < 11; ++c)
            table.setInteger(r, c, r % 2);
        for (int c = 11; c < 15; ++c)
            table.setReal(r, c, 1000.0 + r * 0.37 + c);
    }
    return table;
}

QList<GridColumn> gridColumns(const DataTable &table)
{
    QList<GridColumn> columns;
    for (const DataColumn &column : table.columns())
        columns.append({.field = column.name, .tag = 1, .width = 90});
    // Relies on the 15-column order from stockTable: index 1 is BARKOD (count) and index 14 is
    // KDVDAHIL (sum).
    columns[1].footerSummary = GridSummary::Count;
    columns[14].footerSummary = GridSummary::Sum;
    return columns;
}

// Takes its input by value so the caller's vector is left unsorted. For an even count it returns
// the upper middle value.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double timeIt(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Handles pending events such as layout and deferred updates, then paints synchronously so the
// paint falls inside the timing.
void paintNow(DataGrid &grid)
{
    QApplication::processEvents();
    grid.viewport()->repaint();
}

// Reset to first paint, and one scroll step with its repaint, as medians of several runs.
std::pair<double, double> measure(DataGrid &grid, const std::function<void()> &reset,
                                  const std::function<void()> &empty)
{
    std::vector<double> resets;
    std::vector<double> scrolls;
    for (int run = 0; run < Runs; ++run) {
        // Empties and paints first, so each timed reset starts from an empty view.
        empty();
        paintNow(grid);
        resets.push_back(timeIt([&] {
            reset();
            paintNow(grid);
        }));
        QScrollBar *bar = grid.verticalScrollBar();
        scrolls.push_back(timeIt([&] {
                              for (int step = 0; step < ScrollSteps; ++step) {
                                  // Each step moves down one page. Once the bar reaches its
                                  // maximum the value stays clamped, and the later steps repaint
                                  // the same rows.
                                  bar->setValue(bar->value() + bar->pageStep());
                                  grid.viewport()->repaint();
                              }
                          })
                          / ScrollSteps);
        // Returns to the top so the next run scrolls the same rows.
        bar->setValue(0);
    }
    return {median(resets), median(scrolls)};
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // Arguments replace the default sizes, and an argument that is not a number gives 0 rows.
    std::vector<int> sizes = {5000, 100000};
    if (argc > 1) {
        sizes.clear();
        for (int i = 1; i < argc; ++i)
            sizes.push_back(QString::fromLocal8Bit(argv[i]).toInt());
    }

    std::printf("%8s %12s %12s %7s %12s %12s\n", "rows", "grid ms", "const ms", "ratio",
                "grid scroll", "const scroll");
    for (const int rows : sizes) {
        const DataTable table = stockTable(rows);
        DataGrid grid;
        grid.setColumns(gridColumns(table));
        grid.resize(1400, 800);
        grid.show();
        QApplication::processEvents();

        const auto [gridReset, gridScroll] =
            measure(grid, [&] { grid.setTable(&table); }, [&] { grid.detach(); });
        const std::vector<int> best = {rows};
        // These three are timed once each, not as medians.
        const double bestFit = timeIt([&] { grid.bestFit(); });
        const double sort = timeIt([&] { grid.sortByColumn(2, Qt::AscendingOrder); });
        const double values = timeIt([&] { grid.filterValues(1); });

        ConstantModel constant(table.columnCount());
        // The same widget is reused with the constant model, so both measurements share size,
        // columns and painting.
        grid.setModel(&constant);
        const auto [constReset, constScroll] = measure(
            grid, [&] { constant.setRowCount(rows); }, [&] { constant.setRowCount(0); });

        // The ratio is how many times slower the grid's own model chain is to reset and paint than
        // the constant model.
        std::printf("%8d %12.2f %12.2f %7.2f %12.2f %12.2f\n", rows, gridReset, constReset,
                    gridReset / constReset, gridScroll, constScroll);
        std::printf("         best fit %.1f ms, sort by text %.1f ms, distinct values %.1f ms\n",
                    bestFit, sort, values);
    }
    return 0;
}
