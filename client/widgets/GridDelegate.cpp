/*
 * Paints each grid cell in the style the grid gives its row kind and selection: the background
 * fills the whole cell, content is drawn by kind, and the right and bottom grid lines come last.
 * Data cells try the column's custom-draw hook first, then a check box, an icon or text; group
 * headers get an expand arrow and a bold title with the group's size; group footers get bold
 * unwrapped text. Values come from the model roles, while row kind, styles, groups and table rows
 * come from the grid.
 */
#include "GridDelegate.h"

#include "DataGrid.h"
#include "DataTableModel.h"
#include "GridColumn.h"
#include "GridStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace {
const QColor checkColour(22, 44, 86);
constexpr int ArrowArea = 22;
} // namespace

GridDelegate::GridDelegate(DataGrid *grid)
    : QStyledItemDelegate(grid)
    , m_grid(grid) {}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const {
    const auto kind = GridRowKind(index.data(DataTableModel::RowKindRole).toInt());
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const GridStyle style = m_grid->rowStyle(index.row(), kind, selected);
    // Content stays one pixel off the right and bottom edges, where the grid lines go.
    const QRect cell = option.rect.adjusted(0, 0, -1, -1);
    painter->fillRect(option.rect, style.background);
    painter->setFont(style.font.value_or(option.font));
    switch (kind) {
    case GridRowKind::Data:
        paintDataCell(painter, cell, index, style, selected);
        break;
    case GridRowKind::GroupHeader:
        paintGroupHeader(painter, cell, index, style);
        break;
    case GridRowKind::GroupFooter:
        // Group footers are bold and never wrap.
        painter->setFont([&] {
            QFont bold = painter->font();
            bold.setBold(true);
            return bold;
        }());
        paintText(painter, cell, index, style, false);
        break;
    }
    // Each cell draws only its own right and bottom lines, so neighbours share edges without
    // doubling them.
    painter->setPen(m_grid->gridLineColor());
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
}

void GridDelegate::paintDataCell(QPainter *painter, const QRect &rect, const QModelIndex &index,
                                 const GridStyle &style, bool selected) const {
    const GridColumn &column = m_grid->gridColumn(index.column());
    if (column.customDraw) {
        // The hook gets the table row, not the view row, since sorting and grouping reorder the
        // view.
        const GridCell cell{
            painter,          rect,       m_grid->table(), m_grid->sourceRow(index.row()), selected,
            style.background, style.text, painter->font()};
        // Save and restore keep pen, brush or font changes made by the hook out of the default
        // drawing that may follow.
        painter->save();
        const bool done = column.customDraw(cell);
        painter->restore();
        if (done)
            return;
    }
    if (column.checkBox) {
        paintCheckBox(painter, rect, index.data(Qt::CheckStateRole).toInt() == Qt::Checked);
        return;
    }
    if (column.hasImages()) {
        const QPixmap pixmap = index.data(Qt::DecorationRole).value<QPixmap>();
        if (!pixmap.isNull()) {
            // The logical size keeps high-density pixmaps at their designed size, centred in the
            // cell.
            const QSize size = pixmap.deviceIndependentSize().toSize();
            QRect target(QPoint(), size);
            target.moveCenter(rect.center());
            painter->drawPixmap(target, pixmap);
        }
        return;
    }
    // Text gives way to the numbers and dates beside it: it wraps where they never do.
    paintText(painter, rect, index, style, !m_grid->keepsWhole(index.column()));
}

void GridDelegate::paintGroupHeader(QPainter *painter, const QRect &rect, const QModelIndex &index,
                                    const GridStyle &style) const {
    const bool expanded = m_grid->isGroupExpanded(m_grid->groupOfRow(index.row()));
    // The arrow is centred in the 22-pixel strip at the left, pointing down when the group is open
    // and right when closed.
    const QPointF c(rect.left() + ArrowArea / 2.0, QRectF(rect).center().y());
    QPainterPath arrow;
    if (expanded) {
        arrow.moveTo(c.x() - 4.5, c.y() - 2.5);
        arrow.lineTo(c.x() + 4.5, c.y() - 2.5);
        arrow.lineTo(c.x(), c.y() + 3);
    } else {
        arrow.moveTo(c.x() - 2.5, c.y() - 4.5);
        arrow.lineTo(c.x() + 3, c.y());
        arrow.lineTo(c.x() - 2.5, c.y() + 4.5);
    }
    arrow.closeSubpath();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(style.text);
    painter->drawPath(arrow);
    painter->restore();
    QFont bold = painter->font();
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(style.text);
    // The title is the group value followed by its row count, e.g. "Open  (12)".
    const QString title =
        index.data(Qt::DisplayRole).toString()
        + QStringLiteral("  (%1)").arg(m_grid->groupSize(m_grid->groupOfRow(index.row())));
    painter->drawText(rect.adjusted(ArrowArea, 0, -TextPadding, 0),
                      Qt::AlignLeft | Qt::AlignVCenter, title);
}

void GridDelegate::paintText(QPainter *painter, const QRect &rect, const QModelIndex &index,
                             const GridStyle &style, bool wrap) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    // Five pixels of padding on each side and one above and below.
    const QRect area = rect.adjusted(TextPadding, 1, -TextPadding, -1);
    painter->setPen(style.text);
    if (wrap) {
        painter->drawText(area, int(alignment) | Qt::TextWordWrap,
                          wrappedText(text, painter->font(), area.size()));
        return;
    }
    const QString shown = painter->fontMetrics().elidedText(text, Qt::ElideRight, area.width());
    painter->drawText(area, int(alignment) | Qt::TextSingleLine, shown);
}

QString GridDelegate::wrappedText(const QString &text, const QFont &font, QSize size) {
    const QFontMetrics metrics(font);
    // Whole lines that fit the height, at least one: a height of 40 with a line spacing of 15
    // gives 2. The inner qMax guards against a zero spacing.
    const int fitting = qMax(1, size.height() / qMax(1, metrics.lineSpacing()));
    QTextLayout layout(text, font);
    QList<int> starts; // where each wrapped line begins
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(size.width());
        starts.append(line.textStart());
    }
    layout.endLayout();
    if (starts.size() <= fitting)
        return text;
    // Lines are counted by laying the text out at the cell width; e.g. five laid-out lines in room
    // for two keep the first line and squeeze the rest, line breaks collapsed, into one elided
    // last line.
    QStringList lines;
    for (int i = 0; i < fitting - 1; ++i)
        lines << text.mid(starts.at(i), starts.at(i + 1) - starts.at(i)).trimmed();
    lines << metrics.elidedText(text.mid(starts.at(fitting - 1)).simplified(), Qt::ElideRight,
                                size.width());
    return lines.join(u'\n');
}

void GridDelegate::paintCheckBox(QPainter *painter, const QRect &rect, bool checked) {
    QRectF box(0, 0, CheckSize, CheckSize);
    // The 16-pixel box is centred in the cell and inset half a pixel so its pen stays inside.
    box.moveCenter(QRectF(rect).center());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(checkColour, 1.2));
    painter->setBrush(checked ? checkColour : QColor(Qt::white));
    painter->drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    if (checked) {
        QPainterPath tick;
        tick.moveTo(box.left() + 3.5, box.center().y() + 0.5);
        tick.lineTo(box.left() + 6.5, box.bottom() - 4);
        tick.lineTo(box.right() - 3.5, box.top() + 4.5);
        painter->setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tick);
    }
    painter->restore();
}
