#include "StokSutunAyarla.h"

#include "FiyatBilgisi.h"

#include <DataGrid.h>

#include <QFontMetrics>
#include <QHash>

#include <algorithm>

namespace {

constexpr int GenisPencere = 1152;
constexpr int OemGenisligi = 80;
constexpr int FiyatBilgisiGenisligi = 150;

int Sutun(const DataGrid &grid, const char *ad) {
    return grid.columnOfName(QString(QStringLiteral("cxGrid1DBTableView1") + QLatin1String(ad)));
}

void Goster(DataGrid &grid, const char *ad, bool goster) {
    const int sutun = Sutun(grid, ad);
    if (sutun >= 0)
        grid.setColumnShown(sutun, goster && grid.gridColumn(sutun).offered);
}

// The drawn price block is as wide as its longest line, of the prices listed or of a
// six-digit campaign price, so that no price wraps.
int FiyatBilgisiGenisligiHesapla(const DataGrid &grid) {
    const QFontMetrics yazi(grid.font());
    const int ornek = yazi.horizontalAdvance(QString::fromUtf8("Kampanyalı Fiyat: 999.999,99"))
                      + 2 * FiyatBilgisi::Kenar + 4;
    return std::max({FiyatBilgisiGenisligi, ornek, FiyatBilgisi::Genislik(grid.table(), yazi)});
}

// Narrow: the OEM columns and the price block keep their own widths and the other shown
// columns share what is left by their weights, so the price block stays in sight.
QHash<int, int> DarGenislikler(const DataGrid &grid) {
    QHash<int, int> sabit;
    for (const char *oem : {"OEM1", "OEM2", "OEM3"})
        sabit.insert(Sutun(grid, oem), OemGenisligi);
    sabit.insert(Sutun(grid, "FiyatBilgisi"), FiyatBilgisiGenisligiHesapla(grid));
    return sabit;
}

} // namespace

void StokSutunAyarla(DataGrid &grid, int pencereGenisligi) {
    const bool genis = pencereGenisligi > GenisPencere;
    grid.setUpdatesEnabled(false);
    for (const char *fiyat : {"KDVDAHIL", "NETFIYAT", "KAMPFIYAT", "LISTEFIYAT1"})
        Goster(grid, fiyat, genis);
    Goster(grid, "FiyatBilgisi", !genis);
    grid.applyWeightedWidths(genis ? QHash<int, int>() : DarGenislikler(grid));
    grid.setDataRowHeight(genis ? 60 : 100);
    grid.setUpdatesEnabled(true);
}
