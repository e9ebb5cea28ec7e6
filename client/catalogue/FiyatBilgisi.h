#pragma once

#include <QLocale>
#include <QString>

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

    // Reads the row's prices from the stock table.
    static FiyatBilgisi Oku(const GridCell &cell);
    // Draws the cell over the row's background, right-aligned and wrapped, 10 px in from both
    // sides; the grid draws nothing else in it.
    static bool Ciz(const GridCell &cell);
};
