#pragma once

#include <QLocale>
#include <QString>

class DataTable;
class QFontMetrics;
struct GridCell;

// The "Fiyat Bilgisi" cell of the stock grid: in a narrow window the four price columns give
// way to this one cell, which stacks a row's prices in a small block of text.
struct FiyatBilgisi {
    double listeFiyat = 0;
    double kampanyaFiyat = 0; // 0 when the item has no campaign price
    double netFiyat = 0;
    double kdvDahil = 0;

    // One line each: list price, the campaign price only when there is one, net price and
    // the price including VAT, formatted "#,###,##0.00" with the locale's separators.
    QString Yazi(const QLocale &locale) const;

    // Reads a row's prices from the stock table.
    static FiyatBilgisi Oku(const DataTable *table, int satir);
    static FiyatBilgisi Oku(const GridCell &cell);
    // How wide the cell must be for the longest line of any row of `table`, margins included,
    // so that no price is wrapped or cut.
    static int Genislik(const DataTable *table, const QFontMetrics &yazi);
    // Draws the cell over the row's background, right-aligned and wrapped, 10 px in from both
    // sides (Kenar); the grid draws nothing else in it.
    static constexpr int Kenar = 10;
    static bool Ciz(const GridCell &cell);
};
