#pragma once

#include <QImage>
#include <QWidget>

class QSlider;

// Stand-in for the platform's picture control: shows one picture stretched to the control
// while keeping its proportions, centred, over a transparent background. With its zoom bar
// shown, a slider over the bottom right corner enlarges the picture up to four times, and a
// zoomed picture is moved by dragging it. A press and release without dragging is a click.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget *parent = nullptr);

    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture);

    void setZoomBarVisible(bool visible);
    QSlider *zoomBar() const { return m_zoomBar; }
    int zoom() const { return m_zoom; } // percent of the fitted size, 100 to 400
    void setZoom(int percent);
    // Where the picture is drawn now.
    QRect pictureRect() const;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void placeZoomBar();
    void keepInside();

    QImage m_picture;
    QSlider *m_zoomBar = nullptr;
    int m_zoom = 100;
    QPoint m_offset; // of the zoomed picture from the centre
    QPoint m_pressPos;
    QPoint m_pressOffset;
    bool m_pressed = false;
    bool m_dragged = false;
};
