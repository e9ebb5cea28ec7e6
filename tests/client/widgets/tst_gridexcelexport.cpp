/*
 * Tests the grid's Excel export end to end. A DataGrid built on the GridFixture basket table is
 * written to .xlsx by GridExcelExport, and the workbook is read back by a Python script run as a
 * child process, whose JSON output gives every cell as a [type, value] pair. write() is called
 * with a path directly, while save() goes through ScriptedFileDialog, which supplies or withholds
 * the name the file dialog returns. init builds a fresh table and grid before each test, and
 * cleanup destroys the grid and empties the temporary folder, so tests that count files start from
 * an empty folder.
 */
#include "DataGrid.h"
#include "GridExcelExport.h"
#include "GridFixture.h"
#include "ScriptedFileDialog.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class GridExcelExportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void writesShownColumnsAndAllRows();
    void cancellingWritesNothing();
    void dialogAsksForExcelFiles();
    void workbookPath_data();
    void workbookPath();
    void unwritableFolderFails();

private:
    // The workbook as Debian's openpyxl reads it: rows of [type, value] cells.
    QJsonArray readBack(const QString &path);

    // Holds every workbook written; cleanup empties it after each test.
    QTemporaryDir m_dir;
    // The grid keeps a pointer to this table, so the grid must be destroyed before init assigns a
    // new table; cleanup resets it first for that reason.
    DataTable m_table;
    std::unique_ptr<DataGrid> m_grid;
};

// The Turkish locale is made the default for the whole case. The case is skipped when the
// interpreter named by SYSTEM_PYTHON is missing, because every read-back needs it.
void GridExcelExportTest::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QVERIFY(m_dir.isValid());
    if (!QFile::exists(QStringLiteral(SYSTEM_PYTHON)))
        QSKIP("Debian's python3 is not installed");
}

void GridExcelExportTest::init() {
    m_table = GridFixture::basketTable();
    m_grid = std::make_unique<DataGrid>();
    m_grid->setColumns(GridFixture::basketColumns());
    m_grid->setTable(&m_table);
}

void GridExcelExportTest::cleanup() {
    m_grid.reset();
    QDir(m_dir.path()).removeRecursively();
    // removeRecursively deletes the folder itself, so mkpath recreates it for the next test.
    QDir().mkpath(m_dir.path());
}

QJsonArray GridExcelExportTest::readBack(const QString &path) {
    QProcess reader;
    reader.start(QStringLiteral(SYSTEM_PYTHON), {QStringLiteral(XLSX_READER), path});
    // Waits up to 60 s. A timeout or a non-zero exit logs stderr and returns an empty array, which
    // then fails the row-count checks.
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        qWarning() << reader.readAllStandardError();
        return {};
    }
    // Expects an object with a "rows" array; output that does not parse also gives an empty array.
    return QJsonDocument::fromJson(reader.readAllStandardOutput())
        .object()
        .value(u"rows")
        .toArray();
}

void GridExcelExportTest::writesShownColumnsAndAllRows() {
    // With column 6 hidden, columns 0-5 and 7 are exported, seven in all, so the seller ends up in
    // workbook column 6.
    m_grid->setColumnShown(6, false);                    // status icons: not exported
    m_grid->setColumnShown(7, true);                     // seller: exported
    // The filter on the seller would hide rows in the grid, yet all five rows are still exported.
    m_grid->setColumnFilter(7, {QStringLiteral("Can")}); // filters do not limit the export
    m_grid->sortByColumn(2, Qt::AscendingOrder);
    const QString path = m_dir.filePath(QStringLiteral("sepet.xlsx"));

    const ExcelExportResult result = GridExcelExport::write(*m_grid, path);
    QCOMPARE(result.status, ExcelExportResult::Status::Written);
    QCOMPARE(result.path, path);

    const QJsonArray rows = readBack(path);
    // One header row plus five data rows.
    QCOMPARE(rows.size(), 6);
    // cell() returns the [type, value] pair: at(0) is the type letter and at(1) the value.
    const auto cell = [&](int row, int col) { return rows.at(row).toArray().at(col).toArray(); };
    QStringList captions;
    for (const QJsonValue &value : rows.at(0).toArray())
        captions << value.toArray().at(1).toString();
    QCOMPARE(captions, GridFixture::strings({"Seç", "Sipariş Tarihi", "Barkod", "Stok Açıklama",
                                             "Miktar", "NETTUTAR", "Satıcı"}));
    // Sorted by barcode: A200, B100, B250, C300, D400.
    QCOMPARE(cell(1, 2).at(1).toString(), QStringLiteral("A200"));
    QCOMPARE(cell(5, 2).at(1).toString(), QStringLiteral("D400"));
    QCOMPARE(cell(2, 3).at(1).toString(), QStringLiteral("Şanzıman Yağı"));
    QCOMPARE(cell(3, 3).at(1).toString(), QStringLiteral("Işık Anahtarı"));
    QCOMPARE(cell(2, 6).at(1).toString(), QStringLiteral("Ayşe"));
    // The reader reports 'n' for numbers, 'd' for dates and 'e' for empty cells, so these checks
    // prove that amounts and dates are written as typed values, not as text.
    QCOMPARE(cell(2, 5).at(0).toString(), QStringLiteral("n"));
    QCOMPARE(cell(2, 5).at(1).toDouble(), 1234.5);
    QCOMPARE(cell(2, 4).at(1).toDouble(), 2.0);
    QCOMPARE(cell(2, 0).at(1).toDouble(), 1.0);
    QCOMPARE(cell(2, 1).at(0).toString(), QStringLiteral("d"));
    QCOMPARE(cell(2, 1).at(1).toString(), QStringLiteral("2024-03-05T00:00:00"));
    QCOMPARE(cell(1, 5).at(0).toString(), QStringLiteral("e")); // null amount stays empty
    QCOMPARE(cell(3, 1).at(0).toString(), QStringLiteral("e")); // null date stays empty
}

void GridExcelExportTest::cancellingWritesNothing() {
    // No file name is scripted, so the dialog answers as if the user cancelled.
    ScriptedFileDialog dialog; // no answer: the user cancels
    const ExcelExportResult result = GridExcelExport::save(*m_grid, nullptr);
    QCOMPARE(result.status, ExcelExportResult::Status::Cancelled);
    // The dialog is still asked exactly once, and the folder stays empty.
    QCOMPARE(dialog.askedFilters().size(), 1);
    QVERIFY(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

void GridExcelExportTest::dialogAsksForExcelFiles() {
    ScriptedFileDialog dialog;
    // Choosing a .xls name still produces sepet.xlsx, and that is the only file written.
    dialog.setNextFileName(m_dir.filePath(QStringLiteral("sepet.xls")));
    const ExcelExportResult result = GridExcelExport::save(*m_grid, nullptr);
    QCOMPARE(dialog.askedFilters(), QStringList({QString::fromUtf8("Excel Dosyası (*.xlsx)")}));
    QCOMPARE(result.status, ExcelExportResult::Status::Written);
    QCOMPARE(result.path, m_dir.filePath(QStringLiteral("sepet.xlsx")));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), GridFixture::strings({"sepet.xlsx"}));
    QCOMPARE(readBack(result.path).size(), 6);
}

void GridExcelExportTest::workbookPath_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expected");

    // workbookPath adds .xlsx when there is no extension and otherwise replaces only the last
    // extension, so "rapor.2024.txt" keeps ".2024" and becomes "rapor.2024.xlsx".
    QTest::newRow("no extension") << "/tmp/sepet"
                                  << "/tmp/sepet.xlsx";
    QTest::newRow("xls becomes xlsx") << "/tmp/sepet.xls"
                                      << "/tmp/sepet.xlsx";
    QTest::newRow("xlsx stays") << "/tmp/sepet.xlsx"
                                << "/tmp/sepet.xlsx";
    QTest::newRow("only the last extension") << "/tmp/rapor.2024.txt"
                                             << "/tmp/rapor.2024.xlsx";
}

void GridExcelExportTest::workbookPath() {
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    QCOMPARE(GridExcelExport::workbookPath(chosen), expected);
}

void GridExcelExportTest::unwritableFolderFails() {
    // The "yok" subfolder is never created, so the write fails, reports a non-empty error and
    // leaves no file behind.
    const QString path = m_dir.filePath(QStringLiteral("yok/sepet.xlsx"));
    const ExcelExportResult result = GridExcelExport::write(*m_grid, path);
    QCOMPARE(result.status, ExcelExportResult::Status::Failed);
    QVERIFY(!result.error.isEmpty());
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(GridExcelExportTest)
#include "tst_gridexcelexport.moc"
