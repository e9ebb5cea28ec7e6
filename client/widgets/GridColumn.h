#pragma once

#include "GridCell.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QString>

#include <optional>

enum class GridSummary { None, Count, Sum, Average };

// One column of a grid as the page designs it. A column without a field is unbound and
// shows only what its custom-draw hook paints.
struct GridColumn {
    QString name;    // designed name, e.g. "cxGrid1DBTableView1DURUM"
    QString field;   // table field; empty for an unbound column
    QString caption; // empty: the header shows the field name
    int tag = 1;     // weight in the proportional width rule
    int width = 64;
    bool visible = true;
    bool offered = true;                    // listed in the column chooser
    std::optional<Qt::Alignment> alignment; // horizontal; numbers right, the rest left
    bool incrementalSearch = true;
    bool checkBox = false; // ticked when the value is 1
    // Icon per value: the value's text picks an index into images; no text is drawn.
    QList<QPixmap> images;
    QHash<QString, int> imageByValue;
    GridSummary footerSummary = GridSummary::None;
    GridSummary groupSummary = GridSummary::None;
    GridCustomDraw customDraw;

    QString headerCaption() const { return caption.isEmpty() ? field : caption; }
    bool hasImages() const { return !imageByValue.isEmpty(); }
};
