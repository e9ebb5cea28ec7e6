/*
 * Tests DataTable and two helpers that work on it, SeciliSatirVarMi and SayiAlanlariBicimle. Each
 * case uses a small four-column table whose rows are numbered in SATIRNO and whose SEC column is
 * filled from a list of ticks.
 */
#include "DataTable.h"

#include <QTest>

class DataTableTest : public QObject {
    Q_OBJECT

private:
    // Each tick appends a row and writes its 1-based number into column 0. SEC is set only for
    // non-negative ticks, so -1 leaves it null.
    static DataTable basket(const QList<int> &ticks) {
        DataTable t({{QStringLiteral("SATIRNO"), DbxType::Int32},
                     {QStringLiteral("SEC"), DbxType::Int32},
                     {QStringLiteral("TUTAR"), DbxType::Double},
                     {QStringLiteral("FIYAT"), DbxType::Currency}});
        for (int tick : ticks) {
            t.appendRow();
            t.setInteger(t.rowCount() - 1, 0, t.rowCount());
            if (tick >= 0)
                t.setInteger(t.rowCount() - 1, 1, tick);
        }
        return t;
    }

private Q_SLOTS:
    void seciliSatirVarMi_data() {
        QTest::addColumn<QList<int>>("ticks"); // -1: SEC is null
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("cursor");
        // The current row ends on the first ticked row. When none is found, it ends one past the
        // last row (3 for three rows), or at -1 when the table is empty.
        QTest::newRow("empty") << QList<int>{} << false << -1;
        QTest::newRow("none ticked") << QList<int>{0, 0, -1} << false << 3;
        QTest::newRow("stops at the first tick") << QList<int>{0, 1, 1} << true << 1;
        // Only the value 1 counts as a tick; 2 does not.
        QTest::newRow("a value other than 1 is no tick") << QList<int>{2} << false << 1;
    }

    void seciliSatirVarMi() {
        QFETCH(QList<int>, ticks);
        QFETCH(bool, found);
        QFETCH(int, cursor);
        DataTable t = basket(ticks);
        QCOMPARE(SeciliSatirVarMi(t), found);
        QCOMPARE(t.currentRow(), cursor);
    }

    void sayiAlanlariBicimleSkipsCurrency() {
        DataTable t = basket({1});
        SayiAlanlariBicimle(t);
        // Only the Double column gets the number format; the Currency and Int32 columns keep an
        // empty one.
        QCOMPARE(t.column(2).displayFormat, QStringLiteral("#,###,##0.00"));
        QVERIFY(t.column(3).displayFormat.isEmpty());
        QVERIFY(t.column(0).displayFormat.isEmpty());
    }

    void valuesConvertToTheColumnType() {
        DataTable t = basket({1});
        t.setValue(0, 2, QStringLiteral("12.5"));
        // 7.0 written to an Int32 column reads back as qint64 7.
        t.setValue(0, 0, 7.0);
        QCOMPARE(t.value(0, 2), QVariant(12.5));
        // Column names are matched regardless of case, so "satirno" finds SATIRNO.
        QCOMPARE(t.value(0, u"satirno"), QVariant(qint64(7)));
        t.setValue(0, 3, QVariant());
        QVERIFY(t.isNull(0, 3));
        // A null value reads as 0.0 through real().
        QCOMPARE(t.real(0, 3), 0.0);
        // An unknown column name gives -1.
        QCOMPARE(t.columnIndex(u"yok"), -1);
    }
};

QTEST_GUILESS_MAIN(DataTableTest)
#include "tst_datatable.moc"
