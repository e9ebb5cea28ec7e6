#include "ImageBox.h"

#include <QPainter>

ImageBox::ImageBox(QWidget *parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void ImageBox::setPicture(const QImage &picture) {
    m_picture = picture;
    update();
}

void ImageBox::paintEvent(QPaintEvent *) {
    if (m_picture.isNull())
        return;
    const QSize boy = m_picture.size().scaled(size(), Qt::KeepAspectRatio);
    QRect alan(QPoint(), boy);
    alan.moveCenter(rect().center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(alan, m_picture);
}
