/*
 * Ready-made GridStyle presets, each a background colour, a text colour and an optional font. Only
 * cxStyle3 sets a font, taken from UiFonts::arial.
 */
#include "GridStyle.h"

#include "UiFonts.h"

GridStyle GridStyle::cxStyle1() {
    return {QColor(239, 239, 239), Qt::black, std::nullopt};
}

GridStyle GridStyle::cxStyle2() {
    return {QColor(Qt::white), Qt::black, std::nullopt};
}

GridStyle GridStyle::cxStyle3() {
    return {QColor(22, 44, 86), Qt::white, UiFonts::arial(13, true)};
}

GridStyle GridStyle::cxStyle4() {
    return {QColor(210, 240, 249), Qt::black, std::nullopt};
}

GridStyle GridStyle::cxStyle5() {
    return {QColor(66, 66, 66), Qt::white, std::nullopt};
}
