/*
 * Paints a checkable, fixed-size tab entirely by hand. background() picks the fill from the
 * checked, pressed and hovered state. paintEvent passes the tab's text, picture size and checked
 * state to BadgeTabLayout, calls fit with the real fonts, then draws the picture, title and badge
 * where the layout put them. m_hovered is kept by the enter and leave handlers, each of which
 * schedules a repaint.
 */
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
    // Checked wins over hover and press, so the selected tab keeps its colour under the mouse.
    return m_hovered || isDown() ? hoverColour : normalColour;
}

void BadgeTabButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), background());
    painter.setPen(separatorColour);
    painter.drawLine(rect().topRight(), rect().bottomRight());
    if (isChecked())
        painter.fillRect(0, height() - AccentHeight, width(), AccentHeight, accentColour);

    // An empty size tells the layout there is no picture, so the title gets the whole width.
    const QSize imageSize = icon().isNull() ? QSize() : QSize(ImageSize, ImageSize);
    BadgeTabLayout layout =
        BadgeTabLayout::of(rect().adjusted(0, 0, 0, -AccentHeight), text(), imageSize, isChecked());
    layout.fit(font(), badgeFont());
    if (!layout.imageRect.isEmpty())
        icon().paint(&painter, layout.imageRect);
    painter.setFont(layout.titleFont);
    painter.setPen(Qt::white);
    painter.drawText(layout.titleTextRect, layout.titleFlags, layout.title);
    if (!layout.badge.isEmpty())
        paintBadge(painter, layout.badgeBox, layout.badge);
}

QFont BadgeTabButton::badgeFont() {
    return UiFonts::tahoma(11, true);
}

void BadgeTabButton::paintBadge(QPainter &painter, const QRect &box, const QString &badge) const {
    // Red on a small white pill stays readable on every state's background.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(box, box.height() / 2.0, box.height() / 2.0);
    painter.setFont(badgeFont());
    painter.setPen(badgeColour);
    painter.drawText(box, Qt::AlignCenter, badge);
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
