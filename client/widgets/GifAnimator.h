#pragma once

#include <QWidget>

class QBuffer;
class QMovie;

// Stand-in for the RX animated GIF control: plays a GIF picture handed over as bytes, each
// frame decoded once. The picture is stretched over the control or drawn centred at its own
// size; the background shows around it.
class GifAnimator : public QWidget {
    Q_OBJECT
public:
    explicit GifAnimator(QWidget *parent = nullptr);
    ~GifAnimator() override;

    // Starts playing the GIF in `data`. False, and the picture shown before stays, when the
    // bytes are no readable GIF.
    bool loadGif(const QByteArray &data);
    void clear();

    bool hasPicture() const;
    QSize pictureSize() const; // empty without a picture
    int frameCount() const;
    bool isAnimating() const;

    void setStretch(bool stretch);
    bool stretch() const { return m_stretch; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QBuffer *m_buffer = nullptr;
    QMovie *m_movie = nullptr;
    bool m_stretch = false;
};
