/*
 * Exports a grid to an .xlsx workbook with libxlsxwriter: save asks the current FileDialog for a
 * path and forces the .xlsx suffix, then write lays out one sheet. The first row holds the shown
 * columns' captions, bold on a filled background and frozen, with widths turned from pixels into
 * characters; each further row is one table row in view order, written as typed cells. The result
 * is Written, Cancelled when the dialog returns nothing, or Failed with a message.
 */
#include "GridExcelExport.h"

#include "DataGrid.h"
#include "DataTable.h"
#include "DataTableModel.h"
#include "FileDialog.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <xlsxwriter.h>

namespace {
constexpr int MaxCellText = 32767;
constexpr double PixelsPerCharacter = 7.0;

// Cell formats of one workbook, made once per number pattern.
class Formats {
public:
    explicit Formats(lxw_workbook *book)
        : m_book(book) {}

    lxw_format *header() {
        if (!m_header) {
            m_header = workbook_add_format(m_book);
            format_set_bold(m_header);
            format_set_font_color(m_header, 0xFFFFFF);
            format_set_bg_color(m_header, 0x162C56);
            format_set_align(m_header, LXW_ALIGN_CENTER);
            format_set_align(m_header, LXW_ALIGN_VERTICAL_CENTER);
            format_set_text_wrap(m_header);
        }
        return m_header;
    }

    // An empty pattern means the default format (nullptr); each distinct pattern gets one
    // lxw_format, cached so every column and row using it shares it.
    lxw_format *pattern(const QString &numberFormat) {
        if (numberFormat.isEmpty())
            return nullptr;
        // Indexing inserts a null entry for a new pattern, which is then filled through the
        // reference.
        lxw_format *&format = m_patterns[numberFormat];
        if (!format) {
            format = workbook_add_format(m_book);
            format_set_num_format(format, numberFormat.toUtf8().constData());
        }
        return format;
    }

private:
    lxw_workbook *m_book;
    lxw_format *m_header = nullptr;
    QHash<QString, lxw_format *> m_patterns;
};

QString dateFormatOf(DbxType type) {
    switch (type) {
    case DbxType::Date:
        return QStringLiteral("dd.mm.yyyy");
    case DbxType::Time:
        return QStringLiteral("hh:mm:ss");
    default:
        return QStringLiteral("dd.mm.yyyy hh:mm:ss");
    }
}

bool isDate(DbxType type) {
    return type == DbxType::Date || type == DbxType::Time || type == DbxType::DateTime
           || type == DbxType::TimeStamp;
}

lxw_error writeCell(lxw_worksheet *sheet, Formats &formats, const DataTable &table, int field,
                    int row, lxw_row_t at, lxw_col_t col) {
    // Null values and unbound columns leave the cell blank.
    if (field < 0 || table.isNull(row, field))
        return LXW_NO_ERROR;
    const DataColumn &column = table.column(field);
    // Dates are written as their stored day number under a date format, so the spreadsheet keeps
    // them as numbers.
    if (isDate(column.type))
        return worksheet_write_number(sheet, at, col, table.real(row, field),
                                      formats.pattern(dateFormatOf(column.type)));
    if (column.type == DbxType::Boolean)
        return worksheet_write_boolean(sheet, at, col, table.integer(row, field) != 0, nullptr);
    switch (storageKindOf(column.type)) {
    case StorageKind::Integer:
    case StorageKind::Real:
        return worksheet_write_number(sheet, at, col, table.real(row, field),
                                      formats.pattern(column.displayFormat));
    case StorageKind::Text:
        // Text is cut at 32767 characters, the most a spreadsheet cell holds.
        return worksheet_write_string(
            sheet, at, col, table.text(row, field).left(MaxCellText).toUtf8().constData(), nullptr);
    case StorageKind::Bytes:
        break;
    }
    return LXW_NO_ERROR;
}

ExcelExportResult failure(const QString &path, const QString &why) {
    return {ExcelExportResult::Status::Failed, path, why};
}
} // namespace

QString GridExcelExport::dialogFilter() {
    return QString::fromUtf8("Excel Dosyası (*.xlsx)");
}

ExcelExportResult GridExcelExport::save(const DataGrid &grid, QWidget *parent) {
    const QString chosen = FileDialog::current().getSaveFileName(parent, dialogFilter());
    if (chosen.isEmpty())
        return {};
    return write(grid, workbookPath(chosen));
}

QString GridExcelExport::workbookPath(const QString &chosen) {
    const QFileInfo info(chosen);
    const QString suffix = info.suffix();
    // Replaces the text after the last dot: "report.csv" becomes "report.xlsx", and "report"
    // becomes "report.xlsx".
    const QString base = suffix.isEmpty() ? chosen : chosen.left(chosen.size() - suffix.size() - 1);
    return base + QStringLiteral(".xlsx");
}

ExcelExportResult GridExcelExport::write(const DataGrid &grid, const QString &path) {
    const DataTableModel &model = *grid.tableModel();
    const DataTable *table = model.table();
    if (!table)
        return failure(path, QStringLiteral("Tablo yüklenmedi."));

    lxw_workbook_options options{};
    // Constant-memory mode streams each row to disk, which requires rows to be written top to
    // bottom, as the loop below does.
    options.constant_memory = LXW_TRUE;
    const QByteArray fileName = QFile::encodeName(path);
    lxw_workbook *book = workbook_new_opt(fileName.constData(), &options);
    if (!book)
        return failure(path, QStringLiteral("Dosya oluşturulamadı."));
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Sayfa1");
    Formats formats(book);

    const QList<int> columns = grid.shownColumns();
    for (int i = 0; i < columns.size(); ++i) {
        const int col = columns.at(i);
        worksheet_set_column(sheet, lxw_col_t(i), lxw_col_t(i),
                             grid.columnWidth(col) / PixelsPerCharacter, nullptr);
        worksheet_write_string(sheet, 0, lxw_col_t(i),
                               grid.gridColumn(col).headerCaption().toUtf8().constData(),
                               formats.header());
    }
    // Freezes the header row so it stays in view while scrolling.
    worksheet_freeze_panes(sheet, 1, 0);

    lxw_error error = LXW_NO_ERROR;
    lxw_row_t at = 1;
    for (const int row : grid.allRowsInViewOrder()) {
        // Stops at the first failing cell; the workbook is still closed below so its memory is
        // released.
        for (int i = 0; i < columns.size() && error == LXW_NO_ERROR; ++i)
            error = writeCell(sheet, formats, *table, model.fieldOf(columns.at(i)), row, at,
                              lxw_col_t(i));
        if (error != LXW_NO_ERROR)
            break;
        ++at;
    }
    const lxw_error closed = workbook_close(book);
    // An earlier write error takes precedence over one from closing.
    if (error == LXW_NO_ERROR)
        error = closed;
    if (error != LXW_NO_ERROR)
        return failure(path, QString::fromUtf8(lxw_strerror(error)));
    return {ExcelExportResult::Status::Written, path, QString()};
}
