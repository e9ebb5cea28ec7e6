/*
 * Checks the table model, and the filter and group proxies stacked on it, against a five-row
 * table. The model turns each cell into locale text, raw value, check state, icon and alignment
 * according to its column. The filter proxy sorts and filters, and the group proxy adds group rows
 * above it. init points the shared model at a fresh copy of the table before each test, under a
 * Turkish default locale.
 */
#include "DataTableModel.h"
#include "GridFilterProxy.h"
#include "GridFixture.h"
#include "GridGroupProxy.h"

#include <QAbstractItemModelTester>
#include <QTest>

class DataTableModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void modelsPassTheTester();
    void displayText_data();
    void displayText();
    void rawValuesStayRaw();
    void captionFallsBackToField();
    void iconPerValue_data();
    void iconPerValue();
    void checkBoxShowsOneAsTicked_data();
    void checkBoxShowsOneAsTicked();
    void alignment_data();
    void alignment();
    void sortsTurkishTextAndNullsFirst();
    void unboundAndMissingFieldsShowNothing();

private:
    // Samples one pixel of a cell's icon, or returns an invalid colour when there is no icon, so
    // pictures can be compared by colour.
    QColor decorationColour(int row, int col) const;

    DataTable m_table;
    // Holds a pointer to m_table, which is declared first so it outlives the model.
    DataTableModel m_model;
};

void DataTableModelTest::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
}

void DataTableModelTest::init() {
    m_table = GridFixture::basketTable();
    m_model.setColumns(GridFixture::basketColumns());
    m_model.setTable(&m_table);
}

void DataTableModelTest::modelsPassTheTester() {
    DataTableModel model;
    // The testers are attached before any data is set, so every reset, sort, filter and regroup
    // below is checked as it happens and reported as a test failure.
    QAbstractItemModelTester modelTester(&model,
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    GridFilterProxy filter(&model);
    QAbstractItemModelTester filterTester(&filter,
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The group proxy sits on the filter proxy, which sits on the model.
    GridGroupProxy groups(&filter);
    QAbstractItemModelTester groupTester(&groups,
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);

    model.setColumns(GridFixture::basketColumns());
    model.setTable(&m_table);
    filter.sort(3, Qt::DescendingOrder);
    filter.setColumnFilter(7, {QStringLiteral("Ayşe"), QStringLiteral("Can")});
    groups.setGroupColumn(7);
    // The filter keeps only Ayşe and Can, giving two groups; clearing it brings Ömer back as a
    // third.
    QCOMPARE(groups.groupCount(), 2);
    groups.setGroupExpanded(0, false);
    groups.setGroupExpanded(0, true);
    groups.setAllGroupsExpanded(false);
    filter.clearFilters();
    QCOMPARE(groups.groupCount(), 3);
    filter.sort(-1);
    model.setTable(nullptr);
    // With no table, the whole chain is empty, group rows included.
    QCOMPARE(groups.rowCount(), 0);
    model.setTable(&m_table);
    groups.setGroupColumn(-1);
    // Ungrouped, the group proxy passes through one row per table row.
    QCOMPARE(groups.rowCount(), m_table.rowCount());
}

void DataTableModelTest::displayText_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("expected");

    QTest::newRow("money in the Turkish locale") << 0 << 5 << QStringLiteral("1.234,50");
    QTest::newRow("money below one") << 4 << 5 << QStringLiteral("0,75");
    QTest::newRow("null money is blank") << 1 << 5 << QString();
    // The short date form gives the day without a leading zero, and a four-digit year.
    QTest::newRow("date in the locale's short form") << 0 << 1 << QStringLiteral("5.03.2024");
    QTest::newRow("null date is blank") << 3 << 1 << QString();
    QTest::newRow("integer") << 2 << 4 << QStringLiteral("4");
    QTest::newRow("Turkish text unchanged") << 3 << 3 << QStringLiteral("Işık Anahtarı");
    // Check box and icon columns show their value only by state and picture.
    QTest::newRow("check box has no text") << 0 << 0 << QString();
    QTest::newRow("icon column has no text") << 0 << 6 << QString();
}

void DataTableModelTest::displayText() {
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, expected);
    QCOMPARE(m_model.index(row, col).data(Qt::DisplayRole).toString(), expected);
}

void DataTableModelTest::rawValuesStayRaw() {
    const auto raw = [this](int row, int col) {
        // RawValueRole gives the stored value unformatted, and an invalid variant for a null.
        return m_model.index(row, col).data(DataTableModel::RawValueRole);
    };
    QCOMPARE(raw(0, 5).toDouble(), 1234.5);
    QCOMPARE(raw(0, 1).toDate(), QDate(2024, 3, 5));
    QCOMPARE(raw(0, 6).toLongLong(), 1);
    QVERIFY(!raw(1, 5).isValid());
}

void DataTableModelTest::captionFallsBackToField() {
    QCOMPARE(m_model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Barkod"));
    // Column 5 has no caption, so its header shows the field name.
    QCOMPARE(m_model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("NETTUTAR"));
}

QColor DataTableModelTest::decorationColour(int row, int col) const {
    const QVariant decoration = m_model.index(row, col).data(Qt::DecorationRole);
    if (!decoration.isValid())
        return QColor();
    // One pixel of the icon stands for its colour.
    return QColor(decoration.value<QPixmap>().toImage().pixel(12, 12));
}

void DataTableModelTest::iconPerValue_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("image"); // -1: no picture

    QTest::newRow("1 shows picture 0") << 0 << 0;
    QTest::newRow("3 shows picture 2") << 1 << 2;
    QTest::newRow("0 shows picture 4") << 2 << 4;
    QTest::newRow("4 shows picture 1") << 3 << 1;
    QTest::newRow("an unmapped value shows nothing") << 4 << -1;
}

void DataTableModelTest::iconPerValue() {
    QFETCH(int, row);
    QFETCH(int, image);
    // QColor built from an rgb value is opaque, as is the colour read back from the pixel; an
    // unmapped value must give no decoration at all.
    const QColor expected = image < 0 ? QColor() : QColor(GridFixture::statusColour(image).rgb());
    QCOMPARE(decorationColour(row, 6), expected);
}

void DataTableModelTest::checkBoxShowsOneAsTicked_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("state");

    // Only the value 1 is ticked; 0 and 2 both show unticked.
    QTest::newRow("1 is ticked") << 0 << int(Qt::Checked);
    QTest::newRow("0 is not") << 1 << int(Qt::Unchecked);
    QTest::newRow("2 is not") << 3 << int(Qt::Unchecked);
}

void DataTableModelTest::checkBoxShowsOneAsTicked() {
    QFETCH(int, row);
    QFETCH(int, state);
    QCOMPARE(m_model.index(row, 0).data(Qt::CheckStateRole).toInt(), state);
    // The check box is read-only, being neither user-checkable nor editable.
    QVERIFY(!m_model.flags(m_model.index(row, 0)).testFlag(Qt::ItemIsUserCheckable));
    QVERIFY(!m_model.flags(m_model.index(row, 0)).testFlag(Qt::ItemIsEditable));
}

void DataTableModelTest::alignment_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("expected");

    QTest::newRow("numbers right") << 5 << int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("text left") << 3 << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("dates left") << 1 << int(Qt::AlignLeft | Qt::AlignVCenter);
}

void DataTableModelTest::alignment() {
    QFETCH(int, col);
    QFETCH(int, expected);
    QCOMPARE(m_model.index(0, col).data(Qt::TextAlignmentRole).toInt(), expected);
}

void DataTableModelTest::sortsTurkishTextAndNullsFirst() {
    GridFilterProxy filter(&m_model);
    filter.sort(3, Qt::AscendingOrder);
    QStringList names;
    for (int r = 0; r < filter.rowCount(); ++r)
        names << filter.index(r, 3).data().toString();
    // Ç sorts after C and before D; I and İ-less Işık after H in the Turkish alphabet.
    QCOMPARE(names, QStringList({QStringLiteral("Çamurluk"), QStringLiteral("Debriyaj Seti"),
                                 QStringLiteral("Fren Balatası"), QStringLiteral("Işık Anahtarı"),
                                 QStringLiteral("Şanzıman Yağı")}));
    // A null amount sorts before every value in ascending order, ahead of 0,75.
    filter.sort(5, Qt::AscendingOrder);
    QVERIFY(!filter.index(0, 5).data(DataTableModel::RawValueRole).isValid());
    QCOMPARE(filter.index(1, 5).data(DataTableModel::RawValueRole).toDouble(), 0.75);
    QCOMPARE(filter.index(4, 5).data(DataTableModel::RawValueRole).toDouble(), 1234.5);
}

void DataTableModelTest::unboundAndMissingFieldsShowNothing() {
    QList<GridColumn> columns = GridFixture::basketColumns();
    // A column with no field and one whose field the table lacks both map to -1, and neither shows
    // text or a raw value.
    columns.append(
        {.name = QStringLiteral("colFiyatBilgisi"), .caption = QStringLiteral("Fiyat Bilgisi")});
    columns.append({.name = QStringLiteral("colYOK"), .field = QStringLiteral("YOK")});
    m_model.setColumns(columns);
    QCOMPARE(m_model.fieldOf(9), -1);
    QCOMPARE(m_model.fieldOf(10), -1);
    QCOMPARE(m_model.index(0, 9).data().toString(), QString());
    QVERIFY(!m_model.index(0, 10).data(DataTableModel::RawValueRole).isValid());
}

QTEST_MAIN(DataTableModelTest)
#include "tst_datatablemodel.moc"
