/*
 * Lays tab buttons out in a grid of fixed-size cells: each shown button goes to the next free
 * cell, left to right and then row by row, and the bar fixes its own height to the number of rows
 * the current width needs. addTab and setTabShown keep m_buttons and m_shown aligned by index.
 * Every change or resize re-runs relayout, which also calls updateGeometry so the enclosing layout
 * hears of the new height.
 */
#include "BadgeTabBar.h"

#include "BadgeTabButton.h"

#include <QPainter>

#include <algorithm>

namespace {
const QColor barColour(12, 26, 54);
}

BadgeTabBar::BadgeTabBar(QWidget *parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void BadgeTabBar::addTab(BadgeTabButton *button) {
    button->setParent(this);
    button->show();
    m_buttons.append(button);
    m_shown.append(true);
    relayout();
}

void BadgeTabBar::setTabShown(int index, bool shown) {
    m_shown[index] = shown;
    m_buttons.at(index)->setVisible(shown);
    relayout();
}

int BadgeTabBar::shownCount() const {
    return int(m_shown.count(true));
}

int BadgeTabBar::tabsPerRow(int width) const {
    // A 250-px width with 120-px tabs gives 2 per row; a bar narrower than one tab still places 1.
    return std::max(1, width / BadgeTabButton::TabWidth);
}

int BadgeTabBar::rowsFor(int width) const {
    const int shown = shownCount();
    // Ceiling division: 5 shown tabs at 2 per row take 3 rows, and no shown tabs still reserve one
    // row.
    return std::max(1, (shown + tabsPerRow(width) - 1) / tabsPerRow(width));
}

int BadgeTabBar::rowCount() const {
    return rowsFor(width());
}

int BadgeTabBar::heightForWidth(int width) const {
    return rowsFor(width) * BadgeTabButton::TabHeight;
}

QSize BadgeTabBar::sizeHint() const {
    const int shown = std::max(1, shownCount());
    return QSize(shown * BadgeTabButton::TabWidth, BadgeTabButton::TabHeight);
}

QSize BadgeTabBar::minimumSizeHint() const {
    return QSize(BadgeTabButton::TabWidth, BadgeTabButton::TabHeight);
}

void BadgeTabBar::relayout() {
    const int perRow = tabsPerRow(width());
    int placed = 0;
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (!m_shown.at(i))
            continue;
        m_buttons.at(i)->move((placed % perRow) * BadgeTabButton::TabWidth,
                              (placed / perRow) * BadgeTabButton::TabHeight);
        ++placed;
    }
    setFixedHeight(heightForWidth(width()));
    updateGeometry();
}

void BadgeTabBar::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    relayout();
}

void BadgeTabBar::paintEvent(QPaintEvent *) {
    QPainter(this).fillRect(rect(), barColour);
}
