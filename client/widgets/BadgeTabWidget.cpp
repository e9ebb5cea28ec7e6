/*
 * Pairs a BadgeTabBar of buttons with a QStackedWidget of pages that share each index. addTab
 * appends a button, registers it in an exclusive QButtonGroup under that index and adds the page
 * to the stack. A click reaches setCurrentIndex through idClicked, which checks the button, shows
 * the page and emits currentChanged. m_current stays -1 until the first tab is added.
 */
#include "BadgeTabWidget.h"

#include "BadgeTabBar.h"
#include "BadgeTabButton.h"

#include <QButtonGroup>
#include <QStackedWidget>
#include <QVBoxLayout>

BadgeTabWidget::BadgeTabWidget(QWidget *parent)
    : QWidget(parent)
    , m_bar(new BadgeTabBar(this))
    , m_stack(new QStackedWidget(this))
    , m_group(new QButtonGroup(this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addWidget(m_stack, 1);
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, &BadgeTabWidget::setCurrentIndex);
}

int BadgeTabWidget::addTab(QWidget *page, const QString &caption, const QIcon &icon) {
    const int index = count();
    auto *button = new BadgeTabButton;
    button->setText(caption);
    button->setIcon(icon);
    m_buttons.append(button);
    m_group->addButton(button, index);
    m_bar->addTab(button);
    m_stack->addWidget(page);
    // The first tab added becomes current.
    if (m_current < 0)
        setCurrentIndex(index);
    return index;
}

QWidget *BadgeTabWidget::widget(int index) const {
    return m_stack->widget(index);
}

int BadgeTabWidget::indexOf(const QWidget *page) const {
    return m_stack->indexOf(page);
}

void BadgeTabWidget::setTabText(int index, const QString &caption) {
    m_buttons.at(index)->setText(caption);
}

QString BadgeTabWidget::tabText(int index) const {
    return m_buttons.at(index)->text();
}

void BadgeTabWidget::setTabIcon(int index, const QIcon &icon) {
    m_buttons.at(index)->setIcon(icon);
}

void BadgeTabWidget::setTabVisible(int index, bool visible) {
    m_bar->setTabShown(index, visible);
    // Hiding the current tab moves the selection to the nearest shown tab, trying later ones
    // first; with none left the index becomes -1.
    if (!visible && index == m_current)
        setCurrentIndex(nearestVisibleTab(index));
}

bool BadgeTabWidget::isTabVisible(int index) const {
    return m_bar->isTabShown(index);
}

int BadgeTabWidget::nearestVisibleTab(int index) const {
    for (int i = index + 1; i < count(); ++i) {
        if (isTabVisible(i))
            return i;
    }
    for (int i = index - 1; i >= 0; --i) {
        if (isTabVisible(i))
            return i;
    }
    return -1;
}

QWidget *BadgeTabWidget::currentWidget() const {
    return m_current < 0 ? nullptr : widget(m_current);
}

void BadgeTabWidget::setCurrentIndex(int index) {
    // A repeated index or one past the end is ignored. -1 is accepted: it clears m_current and
    // emits the signal, leaving the buttons and the stack as they are.
    if (index == m_current || index >= count())
        return;
    m_current = index;
    if (index >= 0) {
        m_buttons.at(index)->setChecked(true);
        m_stack->setCurrentIndex(index);
    }
    Q_EMIT currentChanged(index);
}

void BadgeTabWidget::setCurrentWidget(QWidget *page) {
    setCurrentIndex(indexOf(page));
}
