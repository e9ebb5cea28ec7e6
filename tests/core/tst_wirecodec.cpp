/*
 * Tests the wire codec beneath the transfer objects: request bodies, result bodies, fault bodies,
 * the text of numbers and DataTable columns. Most cases write with WireWriter and read back with
 * WireReader, while some pin exact JSON text or feed JSON written by hand. A table travels as a
 * "table" header with each column's name, type code and further attributes, followed by one value
 * array per column under its name. The malformed cases check that each kind of bad input ends in a
 * WireError whose message names where it failed.
 */
#include "DayCount.h"
#include "TSonucBilgisi.h"
#include "WireReader.h"
#include "WireWriter.h"

#include <QTest>

#include <charconv>

namespace {
// JSON with single quotes, so that the cases stay readable.
QByteArray j(const char *text) {
    // Only the quote character is swapped, so no case written through j can hold an apostrophe.
    return QByteArray(text).replace('\'', '"');
}
} // namespace

class WireCodecTest : public QObject {
    Q_OBJECT

private:
    // One nullable column per type, each named after its numeric type code, with a filled row and
    // then an all-null row.
    static DataTable everyType() {
        QList<DataColumn> columns;
        for (DbxType t :
             {DbxType::AnsiString, DbxType::WideString, DbxType::Boolean, DbxType::Int16,
              DbxType::Int32, DbxType::Int64, DbxType::Double, DbxType::Currency, DbxType::Bcd,
              DbxType::Date, DbxType::Time, DbxType::DateTime, DbxType::TimeStamp, DbxType::Blob,
              DbxType::BinaryBlob})
            columns.append({QStringLiteral("C%1").arg(int(t)), t, 40, true, QString()});
        DataTable table(columns);
        table.appendRow();
        // Turkish letters in one string column and quotes, a backslash and control characters in
        // the other make both go through escaping.
        table.setText(0, 0, QStringLiteral("ŞİĞÜÖÇ şığüöç"));
        table.setText(0, 1, QStringLiteral("\"tırnak\"\\\n\t\x01\r son"));
        table.setInteger(0, 2, 1);
        // The smallest Int16 and the largest Int32 check that range edges are carried without
        // clamping.
        table.setInteger(0, 3, -32768);
        table.setInteger(0, 4, 2147483647);
        // 9007199254740993 is 2^53 + 1, which no double holds exactly, so it comes back right only
        // if 64-bit integers never pass through a double.
        table.setInteger(0, 5, Q_INT64_C(9007199254740993));
        // 0.1 + 0.2 is 0.30000000000000004, whose shortest text needs seventeen digits.
        table.setReal(0, 6, 0.1 + 0.2);
        table.setReal(0, 7, 1234.5);
        table.setReal(0, 8, -7.25);
        table.setValue(0, 9, QDate(2026, 12, 12));
        table.setValue(0, 10, QTime(23, 59, 58));
        // Five milliseconds, whose written form is pinned in tableTimestampForms.
        table.setValue(0, 11, QDateTime(QDate(2024, 2, 29), QTime(8, 30, 0, 5)));
        table.setValue(0, 12, QDateTime(QDate(1999, 1, 1), QTime(0, 0, 0, 0)));
        // A zero byte and 0xff check that blobs are not handled as text; the next column holds an
        // empty blob.
        table.setBytes(0, 13, QByteArray("\x00\xff\x10", 3));
        table.setBytes(0, 14, QByteArray());
        table.appendRow(); // all null
        return table;
    }

    static DataTable decodeTable(const QByteArray &json) {
        // Wraps a single value in an array so that it can be read as value 0.
        return WireReader::fromArray("[" + json + "]").table(0);
    }

private Q_SLOTS:
    void requestBodies() {
        // No parameters give an empty body, one parameter its bare JSON, and two or more an object
        // with a "_parameters" array.
        QCOMPARE(WireWriter().requestBody(), QByteArray());
        QCOMPARE(WireWriter().add(QStringLiteral("abc")).requestBody(), QByteArray("\"abc\""));
        QCOMPARE(WireWriter().add(42).add(2.5).add(true).requestBody(),
                 QByteArray(j("{'_parameters':[42,2.5,true]}")));

        // Reading mirrors this: empty or blank text holds no parameters, and a bare value is one
        // parameter.
        QCOMPARE(WireReader::fromRequestBody("").count(), 0);
        QCOMPARE(WireReader::fromRequestBody("  \n").count(), 0);
        QCOMPARE(WireReader::fromRequestBody("42").integer(0), 42);
        const WireReader one =
            WireReader::fromRequestBody(WireWriter().add(TSonucBilgisi()).requestBody());
        QCOMPARE(one.count(), 1);
        QCOMPARE(one.object<TSonucBilgisi>(0)->MusteriTipi, 1);
        const WireReader many =
            WireReader::fromRequestBody(j("{'_parameters':['ŞAFT',7,5.0,null]}"));
        QCOMPARE(many.count(), 4);
        QCOMPARE(many.string(0), QStringLiteral("ŞAFT"));
        QCOMPARE(many.integer(1), 7);
        // 5.0 is accepted as the integer 5.
        QCOMPARE(many.integer(2), 5);
        QVERIFY(many.isNull(3));
        // Index 4 lies past the four parameters and also reads as null.
        QVERIFY(many.isNull(4));
    }

    void resultBodiesPutOutsBeforeTheResult() {
        // A stream is written as an array of byte values, so 0xff 0xd8 0x01 becomes [255,216,1],
        // placed in the result array like any other value.
        const QByteArray body = WireWriter().add(qint64(3)).addStream("\xff\xd8\x01").resultBody();
        QCOMPARE(body, QByteArray(j("{'result':[3,[255,216,1]]}")));
        const WireReader r = WireReader::fromResultBody(body);
        QCOMPARE(r.int64(0), 3);
        QCOMPARE(*r.stream(1), QByteArray("\xff\xd8\x01"));
        // An empty writer still gives a result body, with an empty array.
        QCOMPARE(WireWriter().resultBody(), QByteArray(j("{'result':[]}")));
        // A null in a stream's place reads as no stream, not as an empty one.
        QVERIFY(!WireReader::fromResultBody(j("{'result':[0,null]}")).stream(1).has_value());
    }

    void numbersRoundTrip_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("text");
        // Each text must be what the writer gives and must read back as the same double: 5.0 loses
        // its fraction, 0.1 keeps its shortest decimal form, and 1e-300 takes an exponent.
        QTest::newRow("integral written without fraction") << 5.0 << QByteArray("5");
        QTest::newRow("shortest form") << 0.1 << QByteArray("0.1");
        QTest::newRow("negative") << -1234.57 << QByteArray("-1234.57");
        QTest::newRow("tiny") << 1e-300 << QByteArray("1e-300");
    }

    void numbersRoundTrip() {
        QFETCH(double, value);
        QFETCH(QByteArray, text);
        QCOMPARE(WireWriter().add(value).requestBody(), text);
        QCOMPARE(WireReader::fromRequestBody(text).number(0), value);
    }

    // Amounts of whole cents take a shorter way than other numbers; both must give the
    // shortest text that reads back as the same double, as to_chars writes it.
    void amountsAreWrittenAsShortestText() {
        // Signed zeros, powers of ten, a sum with a rounding error and a tiny value sit beside the
        // generated amounts.
        QList<double> values{0.0, -0.0, 1e5, -1e5, 99999.99, 1e7, 0.1 + 0.2, 1.005, 1e-300};
        // 997 leaves 97 after dividing by 100 and shares no factor with it, so every ending of two
        // cent digits turns up over the 20061 steps; each step also adds the next cent and a tenth
        // of a cent, which is no whole-cent amount.
        for (qint64 cents = -10'000'000; cents <= 10'000'000; cents += 997)
            values << double(cents) / 100 << double(cents + 1) / 100 << double(cents) / 1000;
        for (double value : values) {
            char expected[32];
            // With no format given, to_chars writes the shortest text that reads back as the same
            // double, and 32 characters leave room for any double.
            const auto end = std::to_chars(expected, expected + sizeof expected, value).ptr;
            QCOMPARE(WireWriter().add(value).requestBody(), QByteArray(expected, end - expected));
        }
    }

    void faults() {
        const auto error =
            WireReader::fault(WireWriter::errorBody(QStringLiteral("Yetkisiz cari")));
        // A plain error and an expired session both read as faults, told apart only by
        // sessionExpired; the message comes through unchanged.
        QVERIFY(error && !error->sessionExpired);
        QCOMPARE(error->message, QStringLiteral("Yetkisiz cari"));
        const auto expired =
            WireReader::fault(WireWriter::sessionExpiredBody(QStringLiteral("Session expired")));
        QVERIFY(expired && expired->sessionExpired);
        // A normal result body and text that is not JSON both give no fault rather than throwing.
        QVERIFY(!WireReader::fault(j("{'result':[]}")));
        QVERIFY(!WireReader::fault("not json"));
    }

    void tableRoundTripsEveryType() {
        const DataTable original = everyType();
        const QByteArray json = WireWriter().add(original).resultBody();
        // Read from a result body here and from request bodies in the tests below, so both paths
        // carry tables.
        const DataTable t = WireReader::fromResultBody(json).table(0);
        QCOMPARE(t.columnCount(), original.columnCount());
        QCOMPARE(t.rowCount(), 2);
        for (int c = 0; c < t.columnCount(); ++c) {
            QCOMPARE(t.column(c).name, original.column(c).name);
            QCOMPARE(t.column(c).type, original.column(c).type);
            QCOMPARE(t.value(0, c), original.value(0, c));
            // Row 1 was left empty, so every column, strings and blobs included, has to come back
            // null rather than empty.
            QVERIFY(t.isNull(1, c));
        }
        // The Boolean column was filled through setInteger(1) and reads back as true.
        QCOMPARE(t.value(0, 2), QVariant(true));
        QCOMPARE(t.value(0, 5), QVariant(Q_INT64_C(9007199254740993)));
    }

    // A table far larger than one step of the writer's buffer, with texts that grow six-fold
    // when escaped, empty ones and numbers without a JSON form between them.
    void largeTableRoundTrips() {
        DataTable table({{QStringLiteral("ADI"), DbxType::WideString, 200, true, QString()},
                         {QStringLiteral("FIYAT"), DbxType::Double, 8, true, QString()}});
        const auto text = [](int row) {
            return row % 3 == 0 ? QString(row % 200, QChar(1))
                                : QStringLiteral("Şaft \"%1\"\\ ").repeated(row % 7);
        };
        for (int r = 0; r < 3000; ++r) {
            table.appendRow();
            // Every eleventh row leaves the text null, row 0 included.
            if (r % 11 != 0)
                table.setText(r, 0, text(r));
            // Every fifth row holds NaN, which has no JSON form and is expected to come back null.
            table.setReal(r, 1, r % 5 == 0 ? qQNaN() : r / 100.0);
        }
        // A request body with one value is that value's JSON alone, which decodeTable then wraps.
        const DataTable t = decodeTable(WireWriter().add(table).requestBody());
        QCOMPARE(t.rowCount(), 3000);
        for (int r = 0; r < 3000; ++r) {
            QCOMPARE(t.isNull(r, 0), r % 11 == 0);
            if (r % 11 != 0)
                QCOMPARE(t.text(r, 0), text(r));
            QCOMPARE(t.isNull(r, 1), r % 5 == 0);
            if (r % 5 != 0)
                QCOMPARE(t.real(r, 1), r / 100.0);
        }
    }

    // Texts are scanned eight bytes at a time: a character to escape is found at every place
    // of a block, beside letters of two bytes and after long clean runs.
    void escapesFoundAtEveryPlace() {
        DataTable table({{QStringLiteral("ADI"), DbxType::WideString, 200, true, QString()}});
        QStringList texts;
        const QList<QChar> specials{u'"', u'\\', u'\n', u'\r', u'\t', QChar(1), QChar(0x1f)};
        for (QChar special : specials) {
            for (int place = 0; place < 26; ++place) {
                // 25 characters, three of them two bytes long in UTF-8, so blocks of eight bytes
                // fall at shifting character places; the special is put at each of the 26 places,
                // and the threefold copy adds long clean runs, for 364 rows in all.
                QString text = QStringLiteral("ABCDEFGHşğüJKLMNOPQRSTUVWXYZ").left(25);
                text.insert(place, special);
                texts << text << text.repeated(3);
            }
        }
        for (const QString &text : texts) {
            table.appendRow();
            table.setText(table.rowCount() - 1, 0, text);
        }
        const DataTable t = decodeTable(WireWriter().add(table).requestBody());
        QCOMPARE(t.rowCount(), texts.size());
        for (int r = 0; r < t.rowCount(); ++r)
            QCOMPARE(t.text(r, 0), texts.at(r));
    }

    void tableTimestampForms() {
        const QByteArray json = WireWriter().add(everyType()).requestBody();
        // Columns are named by type code; milliseconds are written unpadded, 5 ms as ".5" and 0 ms
        // as ".0", while the date column carries no time and the time column no fraction.
        QVERIFY(json.contains(j("'C11':['2024-02-29 08:30:00.5',null]")));
        QVERIFY(json.contains(j("'C24':['1999-01-01 00:00:00.0',null]")));
        QVERIFY(json.contains(j("'C2':['2026-12-12',null]")));
        QVERIFY(json.contains(j("'C10':['23:59:58',null]")));
    }

    void tableReadsDateForms_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QDateTime>("expected");
        // ".5" and ".005" both read as 5 ms, matching the writer's unpadded form, while ".250"
        // reads as 250 ms; a missing time means midnight, and T may stand in place of the space.
        const QDate d(2025, 3, 1);
        QTest::newRow("ms unpadded")
            << QByteArray("2025-03-01 10:11:12.5") << QDateTime(d, QTime(10, 11, 12, 5));
        QTest::newRow("ms padded")
            << QByteArray("2025-03-01 10:11:12.005") << QDateTime(d, QTime(10, 11, 12, 5));
        QTest::newRow("no ms") << QByteArray("2025-03-01 10:11:12")
                               << QDateTime(d, QTime(10, 11, 12));
        QTest::newRow("date alone") << QByteArray("2025-03-01") << QDateTime(d, QTime(0, 0));
        QTest::newRow("T separator")
            << QByteArray("2025-03-01T10:11:12.250") << QDateTime(d, QTime(10, 11, 12, 250));
    }

    void tableReadsDateForms() {
        QFETCH(QByteArray, text);
        QFETCH(QDateTime, expected);
        const DataTable t = decodeTable(
            j("{'table':[['T',24,0,0,0,8,0,0,true,false,0,false,false]],'T':['") + text + "\"]}");
        QCOMPARE(t.value(0, 0).toDateTime(), expected);
    }

    void emptyTables() {
        // A header with no columns gives an empty table rather than an error.
        const DataTable noColumns = decodeTable(j("{'table':[]}"));
        QCOMPARE(noColumns.columnCount(), 0);
        QCOMPARE(noColumns.rowCount(), 0);
        const DataTable noRows =
            decodeTable(j("{'table':[['STOKNO',6,0,0,0,4,0,0,false,false,0,false,false],['ADI',26,"
                          "1,0,0,50,0,0,true,false,0,false,false]],'STOKNO':[],'ADI':[]}"));
        QCOMPARE(noRows.columnCount(), 2);
        QCOMPARE(noRows.rowCount(), 0);
        QCOMPARE(noRows.column(1).name, QStringLiteral("ADI"));
        // The ninth entry of a column header is read as nullable: false for STOKNO, true for ADI.
        QCOMPARE(noRows.column(0).nullable, false);
        const DataTable empty(noRows.columns());
        // A table with columns but no rows still writes its header, so the columns come back.
        QCOMPARE(decodeTable(WireWriter().add(empty).requestBody()).columnCount(), 2);
    }

    void malformedInputIsRejected_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::newRow("bad json") << QByteArray("{\"result\":[1,")
                                  << QStringLiteral("malformed JSON");
        QTest::newRow("no result")
            << QByteArray(j("{'res':[]}")) << QStringLiteral("expected a result body");
        QTest::newRow("string for integer") << QByteArray(j("{'result':['5']}"))
                                            << QStringLiteral("value 1: expected a 32-bit integer");
        // 4294967296 is 2^32, so integral JSON numbers are range-checked as well.
        QTest::newRow("integer out of range")
            << QByteArray(j("{'result':[4294967296]}"))
            << QStringLiteral("value 1: expected a 32-bit integer");
        QTest::newRow("missing value")
            << QByteArray(j("{'result':[]}")) << QStringLiteral("value 1 is missing");
        QTest::newRow("byte over 255")
            << QByteArray(j("{'result':[[1,256]]}")) << QStringLiteral("byte values 0-255");
        // A header shorter than the writer's is read; only its unknown type code is rejected here.
        QTest::newRow("unknown column type")
            << QByteArray(j("{'result':[{'table':[['A',99]],'A':[]}]}"))
            << QStringLiteral("unknown type code");
        // The first column sets the row count, and every other column must match it.
        QTest::newRow("column lengths differ")
            << QByteArray(j("{'result':[{'table':[['A',6],['B',6]],'A':[1,2],'B':[1]}]}"))
            << QStringLiteral("table column B: 1 values where the first column has 2");
        QTest::newRow("column values missing") << QByteArray(j("{'result':[{'table':[['A',6]]}]}"))
                                               << QStringLiteral("table column A: values missing");
        QTest::newRow("text in a number column")
            << QByteArray(j("{'result':[{'table':[['A',7]],'A':['x']}]}"))
            << QStringLiteral("table column A, row 1: expected a number");
        QTest::newRow("bad date") << QByteArray(
            j("{'result':[{'table':[['A',2]],'A':['2025-02-30']}]}"))
                                  << QStringLiteral("expected a date");
        QTest::newRow("not a table")
            << QByteArray(j("{'result':['table']}")) << QStringLiteral("expected a table");
    }

    void malformedInputIsRejected() {
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        try {
            const WireReader r = WireReader::fromResultBody(body);
            // The body's text picks the read: anything naming "table" is read as a table, "[[" as
            // a stream, the rest as an integer; bad JSON and a missing result already fail in
            // fromResultBody.
            if (body.contains("table"))
                r.table(0);
            else if (body.contains("[["))
                r.stream(0);
            else
                r.integer(0);
            // Reached only if no WireError was thrown.
            QFAIL("accepted malformed input");
        } catch (const WireError &e) {
            QVERIFY2(e.message().contains(error), qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(WireCodecTest)
#include "tst_wirecodec.moc"
