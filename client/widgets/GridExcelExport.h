#pragma once

#include "ExcelExportResult.h"

class DataGrid;
class QWidget;

// Writes a grid to an Excel workbook (.xlsx): the shown columns under their captions and
// every row of the table, filters ignored, in the view's order; numbers as numbers and
// dates as dates.
class GridExcelExport {
public:
    static QString dialogFilter(); // "Excel Dosyası (*.xlsx)", the kind of file written

    // Asks for the file through FileDialog::current(); cancelling writes nothing.
    static ExcelExportResult save(const DataGrid &grid, QWidget *parent);
    static ExcelExportResult write(const DataGrid &grid, const QString &path);
    // The chosen name with the workbook's extension in place of its own.
    static QString workbookPath(const QString &chosen);
};
