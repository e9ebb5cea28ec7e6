#pragma once

#include <QImage>
#include <QWidget>

// Stand-in for the platform's picture control: shows one picture stretched to the control
// while keeping its proportions, centred, over a transparent background.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget *parent = nullptr);

    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
