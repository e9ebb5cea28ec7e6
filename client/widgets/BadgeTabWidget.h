#pragma once

#include <QIcon>
#include <QList>
#include <QWidget>

class BadgeTabBar;
class BadgeTabButton;
class QButtonGroup;
class QStackedWidget;

// The main window's tab control: several rows of 120 × 45 tabs over a stack of pages.
// Captions follow the count=title form ("12=Sepet" shows Sepet with a red "(12)").
// The API follows QTabWidget's where it overlaps.
class BadgeTabWidget : public QWidget {
    Q_OBJECT
public:
    explicit BadgeTabWidget(QWidget *parent = nullptr);

    int addTab(QWidget *page, const QString &caption, const QIcon &icon = QIcon());
    int count() const { return int(m_buttons.size()); }
    QWidget *widget(int index) const;
    int indexOf(const QWidget *page) const;

    void setTabText(int index, const QString &caption);
    QString tabText(int index) const;
    void setTabIcon(int index, const QIcon &icon);
    void setTabVisible(int index, bool visible);
    bool isTabVisible(int index) const;

    int currentIndex() const { return m_current; }
    QWidget *currentWidget() const;
    void setCurrentIndex(int index);
    void setCurrentWidget(QWidget *page);

    BadgeTabBar *tabBar() const { return m_bar; }
    BadgeTabButton *tabButton(int index) const { return m_buttons.at(index); }

Q_SIGNALS:
    void currentChanged(int index);

private:
    int nearestVisibleTab(int index) const;

    BadgeTabBar *m_bar;
    QStackedWidget *m_stack;
    QButtonGroup *m_group;
    QList<BadgeTabButton *> m_buttons;
    int m_current = -1;
};
