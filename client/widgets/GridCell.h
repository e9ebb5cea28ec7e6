#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

#include <functional>

class DataTable;
class QPainter;

// One cell as a custom-draw hook sees it: where to draw, which table row, and the
// colours the grid's styles give that row.
struct GridCell {
    QPainter *painter = nullptr;
    QRect rect;
    const DataTable *table = nullptr;
    int row = -1; // row of the table
    bool selected = false;
    QColor background;
    QColor text;
    QFont font;
};

// Draws a cell; returns true when the grid must draw nothing else in it.
using GridCustomDraw = std::function<bool(const GridCell &cell)>;
