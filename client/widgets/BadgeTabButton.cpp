#include "BadgeTabButton.h"

#include "BadgeTabLayout.h"
#include "UiFonts.h"

#include <QPainter>

namespace {
const QColor normalColour(22, 44, 86);
const QColor hoverColour(38, 70, 128);
const QColor selectedColour(46, 104, 178);
const QColor accentColour(247, 162, 30);
const QColor separatorColour(12, 26, 54);
const QColor badgeColour(220, 30, 30);
constexpr int AccentHeight = 3;
} // namespace

BadgeTabButton::BadgeTabButton(QWidget *parent)
    : QAbstractButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setFont(UiFonts::tahoma(13, true));
    setFixedSize(TabWidth, TabHeight);
}

QSize BadgeTabButton::sizeHint() const {
    return QSize(TabWidth, TabHeight);
}

QColor BadgeTabButton::background() const {
    if (isChecked())
        return selectedColour;
    return m_hovered || isDown() ? hoverColour : normalColour;
}

void BadgeTabButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), background());
    painter.setPen(separatorColour);
    painter.drawLine(rect().topRight(), rect().bottomRight());
    if (isChecked())
        painter.fillRect(0, height() - AccentHeight, width(), AccentHeight, accentColour);

    const QSize imageSize = icon().isNull() ? QSize() : QSize(ImageSize, ImageSize);
    const BadgeTabLayout layout =
        BadgeTabLayout::of(rect().adjusted(0, 0, 0, -AccentHeight), text(), imageSize, isChecked());
    if (!layout.imageRect.isEmpty())
        icon().paint(&painter, layout.imageRect);
    painter.setFont(font());
    painter.setPen(Qt::white);
    painter.drawText(layout.titleRect, Qt::AlignCenter | Qt::TextWordWrap, layout.title);
    if (!layout.badge.isEmpty())
        paintBadge(painter, layout.badgeRect, layout.badge);
}

void BadgeTabButton::paintBadge(QPainter &painter, const QRect &area, const QString &badge) const
{
    // Red on a small white pill stays readable on every state's background.
    const QFont badgeFont = UiFonts::tahoma(11, true);
    QRect pill = QFontMetrics(badgeFont).boundingRect(badge).adjusted(-3, 0, 3, 0);
    pill.moveTopRight(area.topRight());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(pill, pill.height() / 2.0, pill.height() / 2.0);
    painter.setFont(badgeFont);
    painter.setPen(badgeColour);
    painter.drawText(pill, Qt::AlignCenter, badge);
}

void BadgeTabButton::enterEvent(QEnterEvent *event) {
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void BadgeTabButton::leaveEvent(QEvent *event) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}
