#pragma once

class DataGrid;

// The stock grid's layout for the width of the main window. Wider than 1152 px: the list,
// campaign, net and VAT-inclusive price columns with 60 px rows. Otherwise the drawn
// "Fiyat Bilgisi" column in their place with 100 px rows, the three OEM columns at 80 px
// and "Fiyat Bilgisi" at 150 px. In both, the shown columns first share the grid's width by
// their weights. A campaign price column that the role rules took away stays away.
void StokSutunAyarla(DataGrid &grid, int pencereGenisligi);
