#pragma once

class DataGrid;
class QWidget;

// "Excel Kaydet" of every window here: the save dialog (filter "Excel|*.xls*"), then the
// grid with all its rows written to the chosen file; nothing when the dialog is cancelled,
// an error box when the file cannot be written.
void ExcelKaydet(const DataGrid &grid, QWidget *sahip);
