/*
 * Plays a GIF from memory: the bytes sit in a QBuffer read by a QMovie that caches every decoded
 * frame. loadGif swaps in the new pair only after the first frame decodes, and the movie's updated
 * signal schedules repaints. paintEvent draws the current frame stretched over the widget or
 * centred at its own size.
 */
#include "GifAnimator.h"

#include <QBuffer>
#include <QMovie>
#include <QPainter>

#include <memory>

GifAnimator::GifAnimator(QWidget *parent)
    : QWidget(parent) {}

GifAnimator::~GifAnimator() = default;

bool GifAnimator::loadGif(const QByteArray &data) {
    // Until the GIF proves readable the new objects are held only here, so a failed load frees
    // them and keeps the old picture.
    auto buffer = std::make_unique<QBuffer>(this);
    buffer->setData(data);
    auto movie = std::make_unique<QMovie>(buffer.get(), QByteArrayLiteral("gif"), this);
    movie->setCacheMode(QMovie::CacheAll);
    if (!movie->isValid() || !movie->jumpToFrame(0) || movie->currentImage().isNull())
        return false;
    clear();
    m_buffer = buffer.release();
    m_movie = movie.release();
    connect(m_movie, &QMovie::updated, this, qOverload<>(&QWidget::update));
    m_movie->start();
    update();
    return true;
}

void GifAnimator::clear() {
    // The movie goes first, since it reads from the buffer.
    delete m_movie;
    delete m_buffer;
    m_movie = nullptr;
    m_buffer = nullptr;
    update();
}

bool GifAnimator::hasPicture() const {
    return m_movie != nullptr;
}

QSize GifAnimator::pictureSize() const {
    return m_movie ? m_movie->currentImage().size() : QSize();
}

int GifAnimator::frameCount() const {
    return m_movie ? m_movie->frameCount() : 0;
}

bool GifAnimator::isAnimating() const {
    return m_movie && m_movie->state() == QMovie::Running;
}

void GifAnimator::setStretch(bool stretch) {
    m_stretch = stretch;
    update();
}

void GifAnimator::paintEvent(QPaintEvent *) {
    if (!m_movie)
        return;
    const QImage frame = m_movie->currentImage();
    QRect target = rect();
    if (!m_stretch) {
        target = QRect(QPoint(), frame.size());
        target.moveCenter(rect().center());
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, frame);
}
