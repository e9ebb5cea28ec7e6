/*
 * Paints the grid's summary row: a background with a darker line along the top, then each shown
 * column's footer text. The text sits in that column's horizontal header section, so it follows
 * column widths and horizontal scrolling.
 */
#include "GridFooter.h"

#include "DataGrid.h"
#include "DataTableModel.h"
#include "GridDelegate.h"

#include <QHeaderView>
#include <QPainter>

GridFooter::GridFooter(DataGrid *grid)
    : QWidget(grid)
    , m_grid(grid) {}

void GridFooter::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const GridStyle &style = m_grid->gridStyle(GridStyleSlot::Footer);
    painter.fillRect(rect(), style.background);
    painter.setPen(style.background.darker(125));
    painter.drawLine(rect().topLeft(), rect().topRight());
    painter.setFont(m_grid->footerFont());
    painter.setPen(style.text);
    const QHeaderView *header = m_grid->horizontalHeader();
    const DataTableModel *model = m_grid->tableModel();
    for (const int col : m_grid->shownColumns()) {
        const QString text = m_grid->footerText(col);
        if (text.isEmpty())
            continue;
        // The y position starts at 1 so the top line stays visible.
        const QRect cell(header->sectionViewportPosition(col), 1, header->sectionSize(col),
                         height() - 1);
        // Uses the column's own alignment if it has one. Otherwise numeric columns align right and
        // all others left. The text is padded like cells and elided to fit.
        const Qt::Alignment horizontal = m_grid->gridColumn(col).alignment.value_or(
            model->isNumeric(col) ? Qt::AlignRight : Qt::AlignLeft);
        const QRect area =
            cell.adjusted(GridDelegate::TextPadding, 0, -GridDelegate::TextPadding, 0);
        painter.drawText(area, int(horizontal | Qt::AlignVCenter),
                         painter.fontMetrics().elidedText(text, Qt::ElideRight, area.width()));
    }
}
