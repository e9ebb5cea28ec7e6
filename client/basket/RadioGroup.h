#pragma once

#include <QGroupBox>

class QButtonGroup;
class QVBoxLayout;

// Stand-in for the platform's radio group: a titled box of exclusive choices, each with the
// id of what it stands for; itemIndex is the chosen entry's position, -1 when none.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(const QString &title, QWidget *parent = nullptr);

    void clear();
    void addItem(const QString &caption, int id);
    int count() const;
    int itemIndex() const;
    void setItemIndex(int index);
    int itemId(int index) const;

Q_SIGNALS:
    // The user chose an entry.
    void clicked();

private:
    QButtonGroup *m_buttons;
    QVBoxLayout *m_layout;
    QList<int> m_ids;
};
