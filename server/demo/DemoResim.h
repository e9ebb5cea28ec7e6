#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

// The demo's pictures, drawn with QPainter: product photos (a part silhouette on the brand's
// colour), announcement and advertisement pictures, and the three banners. Text needs Qt
// Gui's fonts, so a QGuiApplication (offscreen is enough) must exist.
class DemoResim {
public:
    enum class Sekil { Disk, Balata, Silindir, Yay, Kayis, Ampul, Kutu, Bidon };
    enum class Bicim { Jpeg, Png };

    static QByteArray urun(Sekil sekil, const QColor &renk, const QString &marka,
                           const QString &parca, Bicim bicim);
    // An announcement or advertisement picture, 600 × 400.
    static QByteArray duyuru(const QString &baslik, const QString &altYazi, const QColor &renk,
                             Bicim bicim);
    // The header banner: an animated GIF, 409 × 100.
    static QByteArray ustBanner(const QString &firma);
    // The strip under the header: a GIF, 1200 × 60.
    static QByteArray seritBanner(const QString &metin);
    // The scrolling strip above the marquee: a 24-bit Windows bitmap, 1600 × 40.
    static QByteArray altBanner(const QStringList &markalar);
};
