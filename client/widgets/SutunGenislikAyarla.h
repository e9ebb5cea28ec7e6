#pragma once

class DataGrid;

// The column width rule of the main window's grids, decided by the width the caller gives
// (the screen's): wider than 1152 px shares the grid's width out by the columns' tags,
// otherwise every column gets its best fit.
void SutunGenislikAyarla(DataGrid &grid, int screenWidth);
