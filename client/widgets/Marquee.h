#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>

// Stand-in for the marquee control: its items scroll from right to left in an endless loop,
// side by side with a gap between them. A text item is rendered in an HTML style (simple
// formatting tags such as <b> or <font color> take effect) in the control's font and text
// colour; a drawn item shows the picture its owner hands over when asked (drawItem). Items
// are rendered once, and again only when the items, the font or the colours change.
class Marquee : public QWidget {
    Q_OBJECT
public:
    // Supplies the picture of the drawn item with this index.
    using DrawItem = std::function<QPixmap(int item)>;

    explicit Marquee(QWidget *parent = nullptr);

    void addTextItem(const QString &html);
    void addDrawnItem();
    void clearItems();
    int itemCount() const { return int(m_items.size()); }
    QString itemText(int item) const; // empty for a drawn item
    void setDrawItem(DrawItem draw);

    void setItemSpacing(int pixels);
    int itemSpacing() const { return m_spacing; }
    void setSpeed(int pixelsPerSecond);

    void start();
    void stop();
    bool isActive() const { return m_timer.isActive(); }
    // How far the loop has scrolled, in pixels.
    double position() const { return m_position; }
    // The width of one round of the loop: the items with their gaps, at least the control's.
    int loopWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Item {
        QString html;
        bool drawn = false;
        QPixmap picture; // rendered; null until needed
    };

    void step();
    void invalidate();
    void renderItems() const;
    QPixmap renderText(const QString &html) const;
    int contentWidth() const;

    mutable QList<Item> m_items;
    DrawItem m_draw;
    int m_spacing = 5;
    int m_speed = 80;
    double m_position = 0;
    mutable bool m_rendered = false;
    QTimer m_timer;
    QElapsedTimer m_clock;
};
