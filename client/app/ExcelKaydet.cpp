/*
 * Saves a grid through GridExcelExport and reports only a failed save; every other status, a
 * cancel included, ends without a message.
 */
#include "ExcelKaydet.h"

#include <GridExcelExport.h>
#include <MesajGoster.h>

void ExcelKaydet(const DataGrid &grid, QWidget *sahip) {
    const ExcelExportResult sonuc = GridExcelExport::save(grid, sahip);
    if (sonuc.status == ExcelExportResult::Status::Failed)
        MesajGoster(QString::fromUtf8("Excel dosyası yazılamadı:\r\n") + sonuc.error,
                    MsgDlgType::Error, {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
}
