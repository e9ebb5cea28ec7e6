#include "StokSutunAyarla.h"

#include <DataGrid.h>

namespace {

constexpr int GenisPencere = 1152;

int Sutun(const DataGrid &grid, const char *ad) {
    return grid.columnOfName(QString(QStringLiteral("cxGrid1DBTableView1") + QLatin1String(ad)));
}

void Goster(DataGrid &grid, const char *ad, bool goster) {
    const int sutun = Sutun(grid, ad);
    if (sutun >= 0)
        grid.setColumnShown(sutun, goster && grid.gridColumn(sutun).offered);
}

void Genislik(DataGrid &grid, const char *ad, int genislik) {
    const int sutun = Sutun(grid, ad);
    if (sutun >= 0)
        grid.setColumnWidth(sutun, genislik);
}

} // namespace

void StokSutunAyarla(DataGrid &grid, int pencereGenisligi) {
    const bool genis = pencereGenisligi > GenisPencere;
    grid.setUpdatesEnabled(false);
    for (const char *fiyat : {"KDVDAHIL", "NETFIYAT", "KAMPFIYAT", "LISTEFIYAT1"})
        Goster(grid, fiyat, genis);
    Goster(grid, "FiyatBilgisi", !genis);
    grid.applyWeightedWidths();
    if (!genis) {
        for (const char *oem : {"OEM1", "OEM2", "OEM3"})
            Genislik(grid, oem, 80);
        Genislik(grid, "FiyatBilgisi", 150);
    }
    grid.setDataRowHeight(genis ? 60 : 100);
    grid.setUpdatesEnabled(true);
}
