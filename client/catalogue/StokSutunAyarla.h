#pragma once

class DataGrid;

// The stock grid's layout for the width of the main window. Wider than 1152 px: the list,
// campaign, net and VAT-inclusive price columns with 60 px rows, the shown columns sharing
// the grid's width by their weights. Otherwise the drawn "Fiyat Bilgisi" column in their
// place with 100 px rows; the three OEM columns keep 80 px and "Fiyat Bilgisi" the width of
// its longest line (150 px at least), and the other shown columns share the rest by their
// weights. A campaign price column that the role rules took away stays away.
void StokSutunAyarla(DataGrid &grid, int pencereGenisligi);
