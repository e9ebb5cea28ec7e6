/*
 * Shows a column's values as a checkable list under a search box, with a "(Tümü)" item at row 0
 * that both reflects and drives the value items. Rows from 1 on keep each value's key under
 * KeyRole, and pick and pickedKeys convert between key sets and check states. The m_syncing flag
 * marks check changes made by the code, so itemChanged ignores them and the all-item and the value
 * items do not set each other off in a loop. Tamam or Temizle emits one signal and closes the
 * popup, and WA_DeleteOnClose then deletes it.
 */
#include "GridFilterPopup.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Each value item keeps its filter key under this role. The text shown may be "(Boş)" instead of
// the value, so keys are always read from here and never from the text.
constexpr int KeyRole = Qt::UserRole + 1;
}

// m_all is created outside the list and added first in the body, so each loop over the values
// starts at index 1.
GridFilterPopup::GridFilterPopup(const QList<GridFilterValue> &values, const QSet<QString> &picked,
                                 QWidget *parent)
    : QFrame(parent, Qt::Popup)
    , m_search(new QLineEdit(this))
    , m_list(new QListWidget(this))
    , m_all(new QListWidgetItem(QStringLiteral("(Tümü)")))
    , m_ok(new QPushButton(QStringLiteral("Tamam"), this))
    , m_clear(new QPushButton(QStringLiteral("Temizle"), this)) {
    setObjectName(QStringLiteral("filterPopup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    m_search->setObjectName(QStringLiteral("filterSearch"));
    m_search->setPlaceholderText(QStringLiteral("Ara..."));
    m_search->setClearButtonEnabled(true);
    m_list->setObjectName(QStringLiteral("filterValues"));
    m_list->setUniformItemSizes(true);
    m_ok->setObjectName(QStringLiteral("filterOk"));
    m_clear->setObjectName(QStringLiteral("filterClear"));

    m_all->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    m_list->addItem(m_all);
    for (const GridFilterValue &value : values) {
        auto *item = new QListWidgetItem(
            value.text.isEmpty() ? QStringLiteral("(Boş)") : value.text, m_list);
        item->setData(KeyRole, value.key);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    }
    // Runs before the signals are connected. syncAllItem then gives the all-item the state that
    // matches the picked keys.
    pick(picked);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_clear);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_search);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    resize(260, 320);

    connect(m_search, &QLineEdit::textChanged, this, &GridFilterPopup::narrow);
    connect(m_list, &QListWidget::itemChanged, this, &GridFilterPopup::itemChanged);
    connect(m_ok, &QPushButton::clicked, this, &GridFilterPopup::accept);
    connect(m_clear, &QPushButton::clicked, this, &GridFilterPopup::clear);
    m_search->setFocus();
}

void GridFilterPopup::pick(const QSet<QString> &keys) {
    // Keeps itemChanged from calling syncAllItem once per item. It is called once after the loop
    // instead.
    m_syncing = true;
    for (int i = 1; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        item->setCheckState(keys.contains(item->data(KeyRole).toString()) ? Qt::Checked
                                                                          : Qt::Unchecked);
    }
    m_syncing = false;
    syncAllItem();
}

QSet<QString> GridFilterPopup::pickedKeys() const {
    QSet<QString> keys;
    for (int i = 1; i < m_list->count(); ++i) {
        const QListWidgetItem *item = m_list->item(i);
        if (item->checkState() == Qt::Checked)
            keys.insert(item->data(KeyRole).toString());
    }
    return keys;
}

void GridFilterPopup::narrow(const QString &text) {
    for (int i = 1; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        // Matches the shown text, "(Boş)" included. Empty search text matches every item, so
        // clearing the box shows all values again.
        item->setHidden(!item->text().contains(text, Qt::CaseInsensitive));
    }
}

void GridFilterPopup::itemChanged(QListWidgetItem *item) {
    if (m_syncing)
        return;
    // When a value item changes, only the all-item's state has to follow it.
    if (item != m_all) {
        syncAllItem();
        return;
    }
    // "(Tümü)" ticks or unticks every value the search box leaves in sight.
    m_syncing = true;
    const Qt::CheckState state = m_all->checkState();
    for (int i = 1; i < m_list->count(); ++i) {
        if (!m_list->item(i)->isHidden())
            m_list->item(i)->setCheckState(state);
    }
    // The all-item keeps the state the user gave it, even when hidden values differ from it.
    m_syncing = false;
}

void GridFilterPopup::syncAllItem() {
    // Counts ticked values, hidden ones included, against count() - 1, the list without the
    // all-item. For example, with 5 values, 0 ticked gives Unchecked, 2 give PartiallyChecked and
    // 5 give Checked.
    const int picked = int(pickedKeys().size());
    m_syncing = true;
    m_all->setCheckState(
        picked == 0 ? Qt::Unchecked
                    : (picked == m_list->count() - 1 ? Qt::Checked : Qt::PartiallyChecked));
    m_syncing = false;
}

void GridFilterPopup::accept() {
    const QSet<QString> keys = pickedKeys();
    // Nothing or everything ticked filters nothing out.
    if (keys.isEmpty() || int(keys.size()) == m_list->count() - 1)
        Q_EMIT filterCleared();
    else
        Q_EMIT filterPicked(keys);
    // The signal goes out before close(). Close then deletes the popup because of
    // WA_DeleteOnClose.
    close();
}

void GridFilterPopup::clear() {
    // Drops the filter whatever is ticked.
    Q_EMIT filterCleared();
    close();
}
