/*
 * Implements the zoomable picture control. pictureRect fits the picture into the widget with its
 * aspect kept, scales it by m_zoom percent and centres it shifted by m_offset. keepInside clamps
 * that offset after every zoom, resize and drag. The mouse handlers share the press fields: a
 * press records them, a move beyond the drag distance turns the gesture into a pan, and a release
 * without a pan emits clicked. The slider is created on first use and kept in the bottom right by
 * placeZoomBar.
 */
#include "ImageBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>

namespace {
constexpr int MinZoom = 100;
constexpr int MaxZoom = 400;
constexpr QSize ZoomBarSize(120, 22);
constexpr int ZoomBarMargin = 6;
} // namespace

ImageBox::ImageBox(QWidget *parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void ImageBox::setPicture(const QImage &picture) {
    // A new picture starts centred, while the current zoom is kept.
    m_picture = picture;
    m_offset = QPoint();
    update();
}

void ImageBox::setZoomBarVisible(bool visible) {
    if (visible && !m_zoomBar) {
        m_zoomBar = new QSlider(Qt::Horizontal, this);
        m_zoomBar->setObjectName(QStringLiteral("zoomBar"));
        m_zoomBar->setRange(MinZoom, MaxZoom);
        m_zoomBar->setValue(m_zoom);
        m_zoomBar->setFocusPolicy(Qt::NoFocus);
        m_zoomBar->setToolTip(QStringLiteral("Yakınlaştır"));
        connect(m_zoomBar, &QSlider::valueChanged, this, &ImageBox::setZoom);
        placeZoomBar();
    }
    if (m_zoomBar)
        m_zoomBar->setVisible(visible);
}

void ImageBox::setZoom(int percent) {
    // Out-of-range values are clamped, so 50 becomes 100 and 500 becomes 400. The slider is set
    // only when it differs, so the valueChanged it emits calls back here once and then stops.
    m_zoom = qBound(MinZoom, percent, MaxZoom);
    if (m_zoomBar && m_zoomBar->value() != m_zoom)
        m_zoomBar->setValue(m_zoom);
    keepInside();
    update();
}

QRect ImageBox::pictureRect() const {
    if (m_picture.isNull())
        return QRect();
    const QSize fitted = m_picture.size().scaled(size(), Qt::KeepAspectRatio);
    // Example: a 400x200 picture in a 200x200 control fits to 200x100. At zoom 150 it is drawn
    // 300x150 around the centre plus the offset.
    QRect area(QPoint(), fitted * (m_zoom / 100.0));
    area.moveCenter(rect().center() + m_offset);
    return area;
}

// A zoomed picture always covers the control where it can: it is not dragged off its edges.
void ImageBox::keepInside() {
    const QSize fitted = m_picture.size().scaled(size(), Qt::KeepAspectRatio) * (m_zoom / 100.0);
    // Half of the overflow on each axis is how far the centre may move. A picture no larger than
    // the control gets 0 and is held centred; a fitted width of 300 in a 200-wide control allows
    // offsets from -50 to 50.
    const int freeX = qMax(0, (fitted.width() - width()) / 2);
    const int freeY = qMax(0, (fitted.height() - height()) / 2);
    m_offset = QPoint(qBound(-freeX, m_offset.x(), freeX), qBound(-freeY, m_offset.y(), freeY));
}

void ImageBox::paintEvent(QPaintEvent *) {
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), m_picture);
}

void ImageBox::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    keepInside();
    placeZoomBar();
}

void ImageBox::placeZoomBar() {
    if (m_zoomBar)
        m_zoomBar->setGeometry(QRect(QPoint(width() - ZoomBarSize.width() - ZoomBarMargin,
                                            height() - ZoomBarSize.height() - ZoomBarMargin),
                                     ZoomBarSize));
}

void ImageBox::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = true;
    m_dragged = false;
    m_pressPos = event->position().toPoint();
    m_pressOffset = m_offset;
}

void ImageBox::mouseMoveEvent(QMouseEvent *event) {
    if (!m_pressed)
        return QWidget::mouseMoveEvent(event);
    const QPoint moved = event->position().toPoint() - m_pressPos;
    // Until the pointer has moved the platform's drag distance, the gesture can still end as a
    // click.
    if (moved.manhattanLength() >= QApplication::startDragDistance())
        m_dragged = true;
    // At 100 percent there is nothing to pan, so a drag only cancels the click.
    if (m_dragged && m_zoom > MinZoom) {
        // The offset is taken from where it stood at the press, not added up move by move.
        m_offset = m_pressOffset + moved;
        keepInside();
        update();
    }
}

void ImageBox::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || !m_pressed)
        return QWidget::mouseReleaseEvent(event);
    m_pressed = false;
    // A release outside the control, or one after a drag, emits nothing.
    if (!m_dragged && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
