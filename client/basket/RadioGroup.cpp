/*
 * A QGroupBox of radio buttons. Entry i's button carries button-group id i, and the caller's id
 * for that entry is m_ids[i], so positions and ids stay aligned. Picking an entry emits clicked.
 */
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
    , m_buttons(new QButtonGroup(this))
    , m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(8, 4, 8, 4);
    m_layout->setSpacing(4);
    // The stretch stays last; addItem inserts before it so the buttons gather at the top.
    m_layout->addStretch(1);
    connect(m_buttons, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

void RadioGroup::clear() {
    const auto buttons = m_buttons->buttons();
    for (QAbstractButton *button : buttons) {
        m_buttons->removeButton(button);
        // Deleting the button also takes it out of the layout. After clear, positions restart from
        // 0.
        delete button;
    }
    m_ids.clear();
}

void RadioGroup::addItem(const QString &caption, int id) {
    auto *button = new QRadioButton(caption, this);
    // Each button is named after the group plus its position.
    button->setObjectName(objectName() + QString::number(m_ids.size()));
    m_buttons->addButton(button, int(m_ids.size()));
    m_layout->insertWidget(m_layout->count() - 1, button);
    m_ids.append(id);
}

int RadioGroup::count() const {
    return int(m_ids.size());
}

int RadioGroup::itemIndex() const {
    // QButtonGroup gives -1 when no button is checked.
    return m_buttons->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    if (QAbstractButton *button = m_buttons->button(index))
        button->setChecked(true);
}

int RadioGroup::itemId(int index) const {
    // Gives -1 for a position with no entry.
    return m_ids.value(index, -1);
}
