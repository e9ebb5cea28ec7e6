/*
 * Builds the shared basket fixture: a nine-column DataTable filled row by row from literal value
 * lists, the grid columns that say how each field is shown, and the status pictures and
 * value-to-picture map used by the status column. statusImages takes its colours from
 * statusColour, and basketColumns takes its pictures from statusImages and its map from statusMap,
 * so the indexes in the map point into that ten-picture list. Null cells are written as invalid
 * QVariants.
 */
#include "GridFixture.h"

#include "DayCount.h"

#include <QDate>

namespace {
// Every fixture column passes the same 0 and true as DataColumn's third and fourth fields; only
// the name, type and optional display format vary.
DataColumn column(const char *name, DbxType type, const QString &format = QString()) {
    return {QString::fromLatin1(name), type, 0, true, format};
}

// Writes the values left to right from column 0, so each list must follow the table's column
// order. An invalid QVariant is written as it is, leaving a null cell.
void setRow(DataTable &table, int row, const QVariantList &values) {
    for (int c = 0; c < values.size(); ++c)
        table.setValue(row, c, values.at(c));
}
} // namespace

DataTable GridFixture::basketTable() {
    // Only NETTUTAR carries this money format; the other columns keep an empty one.
    const QString money = QStringLiteral("#,###,##0.00");
    DataTable table({column("SEC", DbxType::Int32), column("VERILISTARIHI", DbxType::Date),
                     column("BARKOD", DbxType::WideString), column("STOKADI", DbxType::WideString),
                     column("MIKTAR", DbxType::Int32), column("NETTUTAR", DbxType::Double, money),
                     column("DURUM", DbxType::Int32), column("SATICIADI", DbxType::WideString),
                     column("SIRANO", DbxType::Int32)});
    // Five rows in the order shown in the header. Row 2 has a null amount, and row 4 has a null
    // date and a null quantity, so summaries and formatting meet nulls. The DURUM value 9 in the
    // last row has no entry in statusMap.
    const QList<QVariantList> rows = {
        {1, QDate(2024, 3, 5), QStringLiteral("B100"), QStringLiteral("Şanzıman Yağı"), 2, 1234.5,
         1, QStringLiteral("Ayşe"), 11},
        {0, QDate(2024, 3, 6), QStringLiteral("A200"), QStringLiteral("Fren Balatası"), 1,
         QVariant(), 3, QStringLiteral("Ömer"), 12},
        {1, QDate(2024, 3, 7), QStringLiteral("C300"), QStringLiteral("Çamurluk"), 4, 10.25, 0,
         QStringLiteral("Ayşe"), 13},
        {2, QVariant(), QStringLiteral("B250"), QStringLiteral("Işık Anahtarı"), QVariant(), 99.99,
         4, QStringLiteral("Ömer"), 14},
        {0, QDate(2024, 3, 9), QStringLiteral("D400"), QStringLiteral("Debriyaj Seti"), 3, 0.75, 9,
         QStringLiteral("Can"), 15},
    };
    for (const QVariantList &values : rows) {
        // appendRow adds the row at the end, so rowCount() - 1 is its index; for the third list
        // this is 2.
        table.appendRow();
        setRow(table, table.rowCount() - 1, values);
    }
    return table;
}

QList<GridColumn> GridFixture::basketColumns() {
    QList<GridColumn> columns;
    // Check-box column. Here and on SIRANO, offered is false, and incrementalSearch is switched
    // off only here.
    columns.append({.name = QStringLiteral("colSEC"),
                    .field = QStringLiteral("SEC"),
                    .caption = QStringLiteral("Seç"),
                    .tag = 1,
                    .width = 74,
                    .offered = false,
                    .incrementalSearch = false,
                    .checkBox = true});
    // Footer Count over VERILISTARIHI, whose fourth fixture row holds a null date.
    columns.append({.name = QStringLiteral("colTARIH"),
                    .field = QStringLiteral("VERILISTARIHI"),
                    .caption = QStringLiteral("Sipariş Tarihi"),
                    .tag = 1,
                    .width = 84,
                    .footerSummary = GridSummary::Count});
    columns.append({.name = QStringLiteral("colBARKOD"),
                    .field = QStringLiteral("BARKOD"),
                    .caption = QStringLiteral("Barkod"),
                    .tag = 2,
                    .width = 120});
    columns.append({.name = QStringLiteral("colSTOKADI"),
                    .field = QStringLiteral("STOKADI"),
                    .caption = QStringLiteral("Stok Açıklama"),
                    .tag = 3,
                    .width = 200});
    // Quantity sums in the footer and per group. The fixture quantities 2, 1, 4 and 3 add up to
    // 10, and row 4 is null.
    columns.append({.name = QStringLiteral("colMIKTAR"),
                    .field = QStringLiteral("MIKTAR"),
                    .caption = QStringLiteral("Miktar"),
                    .tag = 1,
                    .width = 84,
                    .footerSummary = GridSummary::Sum,
                    .groupSummary = GridSummary::Sum});
    // No caption is set, so this column keeps GridColumn's default. The amounts 1234.5, 10.25,
    // 99.99 and 0.75 add up to 1345.49, and row 2 is null.
    columns.append({.name = QStringLiteral("colNETTUTAR"),
                    .field = QStringLiteral("NETTUTAR"),
                    .tag = 1,
                    .width = 84,
                    .footerSummary = GridSummary::Sum,
                    .groupSummary = GridSummary::Sum});
    // DURUM values go through statusMap to indexes into the ten status pictures; for example, the
    // value 1 in the first row gives picture 0.
    columns.append({.name = QStringLiteral("colDURUM"),
                    .field = QStringLiteral("DURUM"),
                    .caption = QStringLiteral("Durum"),
                    .tag = 1,
                    .width = 74,
                    .images = statusImages(),
                    .imageByValue = statusMap()});
    // Hidden, but it is still column 7, the one the screenshot program groups the basket by.
    columns.append({.name = QStringLiteral("colSATICI"),
                    .field = QStringLiteral("SATICIADI"),
                    .caption = QStringLiteral("Satıcı"),
                    .tag = 2,
                    .width = 100,
                    .visible = false});
    // Hidden with offered false, unlike colSATICI, which is hidden but keeps offered at its
    // default.
    columns.append({.name = QStringLiteral("colSIRANO"),
                    .field = QStringLiteral("SIRANO"),
                    .tag = 1,
                    .width = 60,
                    .visible = false,
                    .offered = false});
    return columns;
}

// Hues are 36 degrees apart, so indexes 0 to 9 span 0 to 324 degrees and each picture has its own
// colour; index 3 gives hue 108.
QColor GridFixture::statusColour(int index) {
    return QColor::fromHsv(index * 36, 200, 220);
}

QList<QPixmap> GridFixture::statusImages() {
    QList<QPixmap> images;
    // Ten pictures cover every index statusMap uses, the highest being 8.
    for (int i = 0; i < 10; ++i) {
        QPixmap image(24, 24);
        image.fill(statusColour(i));
        images.append(image);
    }
    return images;
}

QHash<QString, int> GridFixture::statusMap() {
    // Value → picture, as the basket's status column maps them.
    return {{QStringLiteral("0"), 4}, {QStringLiteral("1"), 0}, {QStringLiteral("2"), 8},
            {QStringLiteral("3"), 2}, {QStringLiteral("4"), 1}, {QStringLiteral("5"), 5}};
}

// Reads each literal as UTF-8, so Turkish letters in the source text arrive intact; fromLatin1
// would misread their multi-byte sequences.
QStringList GridFixture::strings(std::initializer_list<const char *> utf8) {
    QStringList list;
    for (const char *text : utf8)
        list.append(QString::fromUtf8(text));
    return list;
}
