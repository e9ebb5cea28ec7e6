#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Writes GIF89a files, which Qt can read but not write: each frame reduced to at most 256
// colours with its own colour table, LZW-compressed, and with more than one frame an
// endlessly looping animation.
class GifYazici {
public:
    // Frames of the same size; gecikme is the time each frame stays, in hundredths of a
    // second.
    static QByteArray yaz(const QList<QImage> &kareler, int gecikme = 50);
};
