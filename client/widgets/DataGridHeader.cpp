#include "DataGridHeader.h"

#include "DataGrid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
const QColor activeFilterColor(255, 193, 7);
constexpr int SortMarkWidth = 10;
constexpr int TextPadding = 4;
} // namespace

DataGridHeader::DataGridHeader(Qt::Orientation orientation, DataGrid *grid)
    : QHeaderView(orientation, grid)
    , m_grid(grid) {
    setHighlightSections(false);
    setSectionsClickable(true);
}

QRect DataGridHeader::filterButtonRect(int logicalIndex) const {
    const QRect section(sectionViewportPosition(logicalIndex), 0, sectionSize(logicalIndex),
                        height());
    return filterButtonRect(section);
}

QRect DataGridHeader::filterButtonRect(const QRect &section) const {
    return QRect(section.right() - ButtonWidth - 2, section.top(), ButtonWidth, section.height());
}

void DataGridHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const {
    if (orientation() == Qt::Horizontal)
        paintColumnSection(painter, rect, logicalIndex);
    else
        paintIndicatorSection(painter, rect, logicalIndex);
}

void DataGridHeader::paintColumnSection(QPainter *painter, const QRect &rect,
                                        int logicalIndex) const {
    const GridStyle &style = m_grid->gridStyle(GridStyleSlot::Header);
    painter->fillRect(rect, style.background);
    painter->setPen(style.background.lighter(160));
    painter->drawLine(rect.topRight(), rect.bottomRight());

    int reserved = 0;
    if (m_grid->isFilterable(logicalIndex)) {
        paintFilterButton(painter, filterButtonRect(rect), m_grid->hasColumnFilter(logicalIndex));
        reserved += ButtonWidth;
    }
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex) {
        const QRect mark(rect.right() - reserved - SortMarkWidth - 2, rect.top(), SortMarkWidth,
                         rect.height());
        paintSortMark(painter, mark, sortIndicatorOrder());
        reserved += SortMarkWidth;
    }
    const QRect textRect = rect.adjusted(TextPadding, 2, -TextPadding - reserved, -2);
    painter->setFont(style.font.value_or(font()));
    painter->setPen(style.text);
    const QString caption = model()->headerData(logicalIndex, Qt::Horizontal).toString();
    painter->drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

void DataGridHeader::paintIndicatorSection(QPainter *painter, const QRect &rect,
                                           int logicalIndex) const {
    const GridStyle &style = m_grid->gridStyle(GridStyleSlot::Indicator);
    const bool focused = m_grid->currentIndex().row() == logicalIndex;
    painter->fillRect(rect, focused ? style.background.lighter(250) : style.background);
}

void DataGridHeader::paintFilterButton(QPainter *painter, const QRect &rect, bool active) const {
    const QPointF c = QRectF(rect).center();
    QPainterPath funnel;
    funnel.moveTo(c.x() - 5, c.y() - 4);
    funnel.lineTo(c.x() + 5, c.y() - 4);
    funnel.lineTo(c.x() + 1, c.y() + 1);
    funnel.lineTo(c.x() + 1, c.y() + 5);
    funnel.lineTo(c.x() - 1, c.y() + 4);
    funnel.lineTo(c.x() - 1, c.y() + 1);
    funnel.closeSubpath();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QColor colour = active ? activeFilterColor : m_grid->gridStyle(GridStyleSlot::Header).text;
    if (!active)
        colour.setAlphaF(0.55f);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawPath(funnel);
    painter->restore();
}

void DataGridHeader::paintSortMark(QPainter *painter, const QRect &rect,
                                   Qt::SortOrder order) const {
    const QPointF c = QRectF(rect).center();
    const qreal dy = order == Qt::AscendingOrder ? -2.5 : 2.5;
    QPainterPath mark;
    mark.moveTo(c.x() - 4, c.y() - dy);
    mark.lineTo(c.x() + 4, c.y() - dy);
    mark.lineTo(c.x(), c.y() + dy);
    mark.closeSubpath();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_grid->gridStyle(GridStyleSlot::Header).text);
    painter->drawPath(mark);
    painter->restore();
}

void DataGridHeader::mousePressEvent(QMouseEvent *event) {
    const int section = logicalIndexAt(event->position().toPoint());
    if (orientation() == Qt::Horizontal && event->button() == Qt::LeftButton && section >= 0
        && m_grid->isFilterable(section)
        && filterButtonRect(section).contains(event->position().toPoint())) {
        m_pressedFilter = section;
        event->accept();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void DataGridHeader::mouseReleaseEvent(QMouseEvent *event) {
    if (m_pressedFilter < 0) {
        QHeaderView::mouseReleaseEvent(event);
        return;
    }
    const int section = m_pressedFilter;
    m_pressedFilter = -1;
    event->accept();
    if (filterButtonRect(section).contains(event->position().toPoint()))
        Q_EMIT filterButtonClicked(section);
}
