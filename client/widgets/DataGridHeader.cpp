/*
 * Paints and handles the grid's two headers: the horizontal one over the columns and the vertical
 * row indicator, chosen by orientation. Column sections show the header style's background, a sort
 * mark, a caption wrapped to fit and a funnel-shaped filter button; an indicator section is
 * brightened for the current row. The column header tracks the mouse so the filter button appears
 * over the hovered section. A left press on a filterable column's button is kept from QHeaderView,
 * and filterButtonClicked is emitted only when the release lands on that same button.
 */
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
    // Only the column header shows a hover-dependent button, so only it needs move events without
    // a pressed button.
    setMouseTracking(orientation == Qt::Horizontal);
}

QRect DataGridHeader::filterButtonRect(int logicalIndex) const {
    const QRect section(sectionViewportPosition(logicalIndex), 0, sectionSize(logicalIndex),
                        height());
    return filterButtonRect(section);
}

QRect DataGridHeader::filterButtonRect(const QRect &section) const {
    // The button hugs the section's right edge, ButtonWidth wide and one pixel inside top and
    // bottom; for a section from x 100 to 199 it ends at 199.
    return QRect(section.right() - ButtonWidth, section.top() + 1, ButtonWidth,
                 section.height() - 2);
}

void DataGridHeader::paintEvent(QPaintEvent *event) {
    {
        // The strip beyond the last section wears the header's colours too.
        const GridStyleSlot slot =
            orientation() == Qt::Horizontal ? GridStyleSlot::Header : GridStyleSlot::Indicator;
        // The painter is a temporary that ends with this statement, so it is gone before
        // QHeaderView opens its own painter on the same viewport; sections then paint over this
        // fill.
        QPainter(viewport()).fillRect(viewport()->rect(), m_grid->gridStyle(slot).background);
    }
    QHeaderView::paintEvent(event);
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

    // An active filter keeps its button in sight; the others show it under the mouse.
    const bool filtered = m_grid->hasColumnFilter(logicalIndex);
    const bool hovered = logicalIndex == m_hoveredSection && m_grid->isFilterable(logicalIndex);
    // reserved is the width kept free at the right of the caption. With an active filter and the
    // sort on this column it is ButtonWidth + 12, and the sort mark sits just left of the button.
    // A button shown only on hover reserves nothing and is drawn over the caption.
    int reserved = filtered ? ButtonWidth : 0;
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex) {
        const QRect mark(rect.right() - reserved - SortMarkWidth - 2, rect.top(), SortMarkWidth,
                         rect.height());
        paintSortMark(painter, mark, sortIndicatorOrder());
        reserved += SortMarkWidth + 2;
    }
    painter->setFont(style.font.value_or(font()));
    painter->setPen(style.text);
    paintCaption(painter, rect.adjusted(TextPadding, 2, -TextPadding - reserved, -2),
                 model()->headerData(logicalIndex, Qt::Horizontal).toString());
    if (filtered || hovered)
        paintFilterButton(painter, filterButtonRect(rect), filtered, hovered);
}

// Between words where they fit, else anywhere, on the lines the header has; only what does
// not fit even so ends in an ellipsis.
void DataGridHeader::paintCaption(QPainter *painter, const QRect &rect,
                                  const QString &caption) const {
    const QFontMetrics metrics = painter->fontMetrics();
    // Word wrap is tried first, then wrapping anywhere; the first layout whose bounding rect fits
    // both width and height is drawn. A single long word fails word wrap when it is wider than the
    // rect, but may still fit broken over several lines.
    for (const int wrap : {int(Qt::TextWordWrap), int(Qt::TextWrapAnywhere)}) {
        const int flags = int(Qt::AlignCenter) | wrap;
        const QRect needed = metrics.boundingRect(rect, flags, caption);
        if (needed.width() <= rect.width() && needed.height() <= rect.height()) {
            painter->drawText(rect, flags, caption);
            return;
        }
    }
    // Neither layout fits, so one line is drawn and cut at the rect's width.
    painter->drawText(rect, Qt::AlignCenter,
                      metrics.elidedText(caption, Qt::ElideRight, rect.width()));
}

void DataGridHeader::paintIndicatorSection(QPainter *painter, const QRect &rect,
                                           int logicalIndex) const {
    const GridStyle &style = m_grid->gridStyle(GridStyleSlot::Indicator);
    // Vertical sections are view rows, like currentIndex().row(); with no current index the row is
    // -1 and no section is lit.
    const bool focused = m_grid->currentIndex().row() == logicalIndex;
    painter->fillRect(rect, focused ? style.background.lighter(250) : style.background);
}

void DataGridHeader::paintFilterButton(QPainter *painter, const QRect &rect, bool active,
                                       bool hovered) const {
    const GridStyle &style = m_grid->gridStyle(GridStyleSlot::Header);
    if (hovered)
        painter->fillRect(rect, style.background.lighter(140));
    // The funnel is built around the button's centre, about 10 pixels wide and 9 high.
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
    painter->setPen(Qt::NoPen);
    painter->setBrush(active ? activeFilterColor : style.text);
    painter->drawPath(funnel);
    painter->restore();
}

void DataGridHeader::paintSortMark(QPainter *painter, const QRect &rect,
                                   Qt::SortOrder order) const {
    const QPointF c = QRectF(rect).center();
    // dy flips the triangle: for ascending order the base lies 2.5 below the centre and the apex
    // 2.5 above, so it points up.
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
    // logicalIndexAt gives -1 past the last section, hence the check. A press on the button is
    // accepted here so the base class starts no sort click or resize.
    if (orientation() == Qt::Horizontal && event->button() == Qt::LeftButton && section >= 0
        && m_grid->isFilterable(section)
        && filterButtonRect(section).contains(event->position().toPoint())) {
        m_pressedFilter = section;
        event->accept();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void DataGridHeader::mouseMoveEvent(QMouseEvent *event) {
    if (orientation() == Qt::Horizontal)
        setHoveredSection(logicalIndexAt(event->position().toPoint()));
    QHeaderView::mouseMoveEvent(event);
}

bool DataGridHeader::viewportEvent(QEvent *event) {
    // Leaving the viewport clears the hover, so an inactive filter button disappears.
    if (event->type() == QEvent::Leave)
        setHoveredSection(-1);
    return QHeaderView::viewportEvent(event);
}

void DataGridHeader::setHoveredSection(int logicalIndex) {
    if (logicalIndex == m_hoveredSection)
        return;
    m_hoveredSection = logicalIndex;
    viewport()->update();
}

void DataGridHeader::mouseReleaseEvent(QMouseEvent *event) {
    if (m_pressedFilter < 0) {
        QHeaderView::mouseReleaseEvent(event);
        return;
    }
    const int section = m_pressedFilter;
    // The press is cleared before the check, so the next press starts fresh even when the release
    // misses the button. Dragging off the button cancels the click, and the release is not passed
    // on because the base class never saw the press.
    m_pressedFilter = -1;
    event->accept();
    if (filterButtonRect(section).contains(event->position().toPoint()))
        Q_EMIT filterButtonClicked(section);
}
