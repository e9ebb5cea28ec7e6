#pragma once

class DataGrid;
class QWidget;

// "Excel Kaydet" of every window here: the save dialog (in the documents folder, for Excel
// files), then the grid with all its rows written to the chosen file; nothing when the dialog
// is cancelled, an error box when the file cannot be written.
void ExcelKaydet(const DataGrid &grid, QWidget *sahip);
