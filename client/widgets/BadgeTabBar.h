#pragma once

#include <QList>
#include <QWidget>

class BadgeTabButton;

// The rows of tabs above the pages: tabs flow left to right and wrap into as many rows as
// the width needs. Hidden tabs take no place.
class BadgeTabBar : public QWidget {
    Q_OBJECT
public:
    explicit BadgeTabBar(QWidget *parent = nullptr);

    void addTab(BadgeTabButton *button);
    void setTabShown(int index, bool shown);
    bool isTabShown(int index) const { return m_shown.at(index); }
    int rowCount() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int rowsFor(int width) const;
    int tabsPerRow(int width) const;
    int shownCount() const;
    void relayout();

    QList<BadgeTabButton *> m_buttons;
    QList<bool> m_shown;
};
