#pragma once

#include <QStyledItemDelegate>

class DataGrid;
struct GridColumn;
struct GridStyle;

// Paints the cells of a DataGrid from its styles: rows, selection, group rows, check boxes,
// icons per value and the columns' own custom drawing. It reads only the display,
// decoration and check roles of the cell it paints.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(DataGrid *grid);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    static constexpr int TextPadding = 5;
    static constexpr int CheckSize = 16;

    // The text of a wrapped cell as drawn in `size`: whole when its lines fit, else the lines
    // that fit, separated by line breaks, the last one ending in an ellipsis, so that a row
    // too low for its text shows whole lines instead of cut ones.
    static QString wrappedText(const QString &text, const QFont &font, QSize size);

private:
    void paintDataCell(QPainter *painter, const QRect &rect, const QModelIndex &index,
                       const GridStyle &style, bool selected) const;
    void paintGroupHeader(QPainter *painter, const QRect &rect, const QModelIndex &index,
                          const GridStyle &style) const;
    void paintText(QPainter *painter, const QRect &rect, const QModelIndex &index,
                   const GridStyle &style, bool wrap) const;
    static void paintCheckBox(QPainter *painter, const QRect &rect, bool checked);

    DataGrid *m_grid;
};
