#pragma once

#include <QColor>
#include <QFont>

#include <optional>

// Where a style applies in a grid.
enum class GridStyleSlot { Content, Even, Odd, Header, Selection, Indicator, Footer, Group };

// A named grid style: background, text colour and optionally its own font.
struct GridStyle {
    QColor background;
    QColor text = Qt::black;
    std::optional<QFont> font;

    static GridStyle cxStyle1(); // light grey rows
    static GridStyle cxStyle2(); // white rows
    static GridStyle cxStyle3(); // dark blue headers
    static GridStyle cxStyle4(); // pale blue selection
    static GridStyle cxStyle5(); // dark grey row indicator
};
