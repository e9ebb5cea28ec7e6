/*
 * Builds a deterministic stock table for the decode benchmark. The fixed list of column
 * descriptions becomes the DataTable's columns, and each row is appended and then filled column by
 * column. fill picks a value by the column's type, and for text columns textFor picks a pattern by
 * the column's index, so the order in stockColumns and the cases in textFor must stay in step.
 * Every value depends only on the row and column numbers, so two calls with the same row count
 * give the same table and the same encoded bytes.
 */
#include "StockTable.h"

#include <DayCount.h>

namespace {

// One column of the table: its name, its wire type, and its size, which is the width for
// WideString columns and 0 for the others.
struct StockColumn {
    const char *name;
    DbxType type;
    int size;
};

// Order matters: fill and textFor address columns by index. Index 0, STOKNO, gets 10000 + row,
// indexes 1 to 11 get textFor's patterns, and DOVIZ at 34 falls to textFor's default, "TL".
constexpr StockColumn stockColumns[] = {
    {"STOKNO", DbxType::Int32, 0},
    {"STOKKODU", DbxType::WideString, 30},
    {"STOKADI", DbxType::WideString, 80},
    {"MARKA", DbxType::WideString, 30},
    {"ANAGRUP", DbxType::WideString, 30},
    {"ALTGRUP", DbxType::WideString, 30},
    {"BIRIM", DbxType::WideString, 10},
    {"OEMNO", DbxType::WideString, 40},
    {"URETICIKODU", DbxType::WideString, 40},
    {"RAFNO", DbxType::WideString, 10},
    {"BARKOD", DbxType::WideString, 20},
    {"ACIKLAMA", DbxType::WideString, 120},
    {"MIKTAR", DbxType::Int32, 0},
    {"DEPO1", DbxType::Int32, 0},
    {"DEPO2", DbxType::Int32, 0},
    {"KDV", DbxType::Int32, 0},
    {"KOLIADET", DbxType::Int32, 0},
    {"DURUM", DbxType::Int16, 0},
    {"KAMPANYA", DbxType::Boolean, 0},
    {"YENI", DbxType::Boolean, 0},
    {"FIYAT", DbxType::Double, 0},
    {"LISTEFIYAT", DbxType::Double, 0},
    {"INDIRIMORANI1", DbxType::Double, 0},
    {"INDIRIMORANI2", DbxType::Double, 0},
    {"INDIRIMORANI3", DbxType::Double, 0},
    {"INDIRIMORANI4", DbxType::Double, 0},
    {"NETFIYAT", DbxType::Double, 0},
    {"KDVLIFIYAT", DbxType::Double, 0},
    {"DOVIZFIYAT", DbxType::Currency, 0},
    {"TUTAR", DbxType::Currency, 0},
    {"BAKIYE", DbxType::Currency, 0},
    {"SONGIRIS", DbxType::Date, 0},
    {"SONCIKIS", DbxType::Date, 0},
    {"GUNCELLEME", DbxType::TimeStamp, 0},
    {"DOVIZ", DbxType::WideString, 5},
};
// Keeps the count stated in the header and printed by the benchmark; adding or removing a column
// fails the build until this changes too.
static_assert(std::size(stockColumns) == 35);

// Each list has six entries, matched by row % 6 in textFor, and both hold non-ASCII letters, so
// the texts are not plain ASCII.
const char *const brands[] = {"BOSCH", "VALEO", "SACHS", "FEBİ", "MANN", "LEMFÖRDER"};
const char *const parts[] = {"ÖN FREN BALATASI",   "YAĞ FİLTRESİ",  "DEBRİYAJ SETİ",
                             "AMORTİSÖR ARKA SAĞ", "TRİGER KAYIŞI", "SU POMPASI"};

// k picks a brand and a part in step. For example, row 8 gives k = 2, so column 2 reads "DEBRİYAJ
// SETİ 8 MODEL" and column 3 reads "SACHS".
QString textFor(int col, int row) {
    const int k = row % 6;
    switch (col) {
    case 1:
        return QStringLiteral("ST-%1").arg(100000 + row);
    case 2:
        return QString::fromUtf8(parts[k]) + QStringLiteral(" %1 MODEL").arg(row % 97);
    case 3:
        return QString::fromUtf8(brands[k]);
    case 4:
        return QStringLiteral("FREN SİSTEMİ");
    case 5:
        return QStringLiteral("BALATA");
    case 6:
        return QStringLiteral("ADET");
    case 7:
        return QStringLiteral("1K0 698 151 %1").arg(row % 1000);
    case 8:
        return QStringLiteral("0 986 49%1").arg(row % 10000);
    case 9:
        return QStringLiteral("R%1-%2").arg(row % 40).arg(row % 7);
    case 10:
        return QStringLiteral("86900%1").arg(1000000 + row);
    case 11:
        // Two rows in three get an empty text, which fill leaves unset. Rows 0, 3, 6 and so on
        // carry a description with double quotes, which the JSON encoding has to escape.
        return row % 3 ? QString() : QStringLiteral("Orijinal kalite, \"stokta\" teslim");
    default:
        return QStringLiteral("TL");
    }
}

void fill(DataTable &table, int row) {
    for (int c = 0; c < table.columnCount(); ++c) {
        switch (table.column(c).type) {
        case DbxType::WideString: {
            const QString text = textFor(c, row);
            // Empty texts are skipped, so the cell stays as appendRow left it.
            if (!text.isEmpty())
                table.setText(row, c, text);
            break;
        }
        case DbxType::Int32:
        case DbxType::Int16:
            // Column 0 is unique per row. The other integers stay below 250; for example, row 1 in
            // column 12 (MIKTAR) gives (7 + 12) % 250 = 19.
            table.setInteger(row, c, c == 0 ? 10000 + row : (row * 7 + c) % 250);
            break;
        case DbxType::Boolean:
            // Stored as 0 or 1, and true for about one cell in five. For example, row 2 in column
            // 18 gives 20 % 5 == 0, so it is true.
            table.setInteger(row, c, (row + c) % 5 == 0);
            break;
        case DbxType::Double:
        case DbxType::Currency:
            // Amounts run from 0.00 to 999.99. For example, row 1 in column 20 gives (37 + 220) %
            // 100000 / 100 = 2.57.
            table.setReal(row, c, ((row * 37 + c * 11) % 100000) / 100.0);
            break;
        case DbxType::Date:
            // A fixed start day plus row % 700 days, stored as a day count, so the dates repeat
            // every 700 rows.
            table.setReal(row, c, dayCountFromDate(QDate(2024, 1, 1).addDays(row % 700)));
            break;
        default:
            // Of the listed types only TimeStamp (GUNCELLEME) reaches here: a fixed day plus row %
            // 86400 seconds as a fraction of a day.
            table.setReal(row, c, dayCountFromDate(QDate(2025, 6, 1)) + (row % 86400) / 86400.0);
            break;
        }
    }
}

} // namespace

// A row count of zero or less gives a table with all 35 columns and no rows.
DataTable stockTable(int rows) {
    QList<DataColumn> columns;
    for (const StockColumn &column : stockColumns)
        columns.append({QString::fromLatin1(column.name), column.type, column.size});
    DataTable table(columns);
    for (int r = 0; r < rows; ++r) {
        table.appendRow();
        fill(table, r);
    }
    return table;
}
