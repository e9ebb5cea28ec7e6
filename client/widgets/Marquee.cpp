/*
 * Scrolls a row of rendered items from right to left in an endless loop. Each item keeps its HTML
 * or a drawn flag, and renderItems turns the items into pixmaps only after invalidate has cleared
 * m_rendered. invalidate is called by item changes, by setDrawItem and by font, palette or style
 * changes. A timer calls step every 25 ms; step advances m_position by the time gone and wraps it
 * at loopWidth. paintEvent then draws as many rounds of the items, spaced by m_spacing, as it
 * takes to cover the widget.
 */
#include "Marquee.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QTextDocument>

#include <cmath>

namespace {
constexpr int FrameInterval = 25; // ms
}

Marquee::Marquee(QWidget *parent)
    : QWidget(parent) {
    m_timer.setInterval(FrameInterval);
    connect(&m_timer, &QTimer::timeout, this, &Marquee::step);
}

void Marquee::addTextItem(const QString &html) {
    m_items.append({html, false, {}});
    invalidate();
}

void Marquee::addDrawnItem() {
    m_items.append({QString(), true, {}});
    invalidate();
}

void Marquee::clearItems() {
    m_items.clear();
    m_position = 0;
    invalidate();
}

QString Marquee::itemText(int item) const {
    return m_items.at(item).html;
}

void Marquee::setDrawItem(DrawItem draw) {
    m_draw = std::move(draw);
    invalidate();
}

void Marquee::setItemSpacing(int pixels) {
    m_spacing = pixels;
    update();
}

void Marquee::setSpeed(int pixelsPerSecond) {
    m_speed = pixelsPerSecond;
}

void Marquee::start() {
    m_clock.start();
    m_timer.start();
}

void Marquee::stop() {
    m_timer.stop();
}

void Marquee::step() {
    // Moves by the time gone, so a busy event loop slows nothing down.
    const double seconds = double(m_clock.restart()) / 1000.0;
    // fmod keeps the position within one round. At speed 80, 0.025 s adds 2 px, so with a loop
    // width of 400 a position of 399 becomes 1.
    m_position = std::fmod(m_position + seconds * m_speed, double(loopWidth()));
    if (isVisible())
        update();
}

void Marquee::invalidate() {
    m_rendered = false;
    update();
}

// Renders the items' pictures when something changed since the last time.
void Marquee::renderItems() const {
    if (m_rendered)
        return;
    for (int i = 0; i < m_items.size(); ++i) {
        Item &item = m_items[i];
        // A drawn item with no DrawItem callback gets a null pixmap of zero width, so it adds only
        // its gap to the round.
        item.picture = item.drawn ? (m_draw ? m_draw(i) : QPixmap()) : renderText(item.html);
    }
    m_rendered = true;
}

QPixmap Marquee::renderText(const QString &html) const {
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font());
    document.setHtml(html);
    // A width of -1 sets no width limit, so lines break only where the HTML breaks them.
    document.setTextWidth(-1);
    const QSizeF size = document.size();
    const qreal ratio = devicePixelRatioF();
    // The pixmap is sized in device pixels and tagged with the ratio so that it draws sharp at its
    // logical size. An empty document still gets a 1x1 pixmap.
    QPixmap picture((size * ratio).toSize().expandedTo(QSize(1, 1)));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    // The layout paints text in the palette's Text colour, so that role is set to the widget's
    // foreground colour.
    context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    document.documentLayout()->draw(&painter, context);
    return picture;
}

int Marquee::contentWidth() const {
    int width = 0;
    for (const Item &item : m_items)
        width += qRound(item.picture.deviceIndependentSize().width()) + m_spacing;
    return width;
}

int Marquee::loopWidth() const {
    renderItems();
    // The round is at least the widget's width, so a round never repeats inside the visible area.
    // It is also at least 1, so the fmod in step never takes a zero modulus.
    return qMax(qMax(contentWidth(), width()), 1);
}

void Marquee::paintEvent(QPaintEvent *) {
    renderItems();
    if (m_items.isEmpty())
        return;
    QPainter painter(this);
    const int loop = loopWidth();
    // One round starts where the previous one ends, so the loop never shows a seam.
    for (int start = -int(m_position); start < width(); start += loop) {
        int x = start;
        for (const Item &item : m_items) {
            const QSize size = item.picture.deviceIndependentSize().toSize();
            // Items wholly outside the widget are not drawn, but they still advance x so that the
            // items after them keep their places.
            if (x + size.width() > 0 && x < width())
                painter.drawPixmap(x, (height() - size.height()) / 2, item.picture);
            x += size.width() + m_spacing;
        }
    }
}

void Marquee::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    update();
}

void Marquee::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange
        || event->type() == QEvent::StyleChange)
        invalidate();
    QWidget::changeEvent(event);
}
