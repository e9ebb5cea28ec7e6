#pragma once

#include "GridFilterValue.h"

#include <QFrame>
#include <QSet>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The drop-down of a header's filter button: the column's values to tick, a box that
// narrows the list, "Tamam" to keep the ticked values and "Temizle" to drop the filter.
class GridFilterPopup : public QFrame {
    Q_OBJECT
public:
    GridFilterPopup(const QList<GridFilterValue> &values, const QSet<QString> &picked,
                    QWidget *parent = nullptr);

    // Ticks exactly the values with these keys.
    void pick(const QSet<QString> &keys);
    QSet<QString> pickedKeys() const;

Q_SIGNALS:
    void filterPicked(const QSet<QString> &keys);
    void filterCleared();

private:
    void narrow(const QString &text);
    void itemChanged(QListWidgetItem *item);
    void accept();
    void clear();
    void syncAllItem();

    QLineEdit *m_search;
    QListWidget *m_list;
    QListWidgetItem *m_all;
    QPushButton *m_ok;
    QPushButton *m_clear;
    bool m_syncing = false;
};
