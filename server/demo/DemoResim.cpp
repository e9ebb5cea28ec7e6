/*
 * Draws every demo picture on a QImage with QPainter and encodes it in memory. Product and
 * announcement pictures are saved as JPEG at quality 82 or as PNG. The header and strip banners
 * are made from bantKaresi frames passed to GifYazici, and the brand strip is saved as BMP. The
 * helpers share the font, the gradient background and the part silhouettes, so pictures of one
 * colour look alike.
 */
#include "DemoResim.h"

#include "GifYazici.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Pixel size, not point size, so text has the same height on every image whatever the resolution.
QFont yazi(int boyut, bool kalin = true) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(boyut);
    f.setBold(kalin);
    return f;
}

// The image is written into veri through a QBuffer. A kalite of -1 leaves the writer's default
// quality. If the save fails, the array holds whatever was written, which may be nothing.
QByteArray kaydet(const QImage &goruntu, const char *bicim, int kalite = -1) {
    QByteArray veri;
    QBuffer tampon(&veri);
    tampon.open(QIODevice::WriteOnly);
    goruntu.save(&tampon, bicim, kalite);
    return veri;
}

QByteArray kaydet(const QImage &goruntu, DemoResim::Bicim bicim) {
    return bicim == DemoResim::Bicim::Jpeg ? kaydet(goruntu, "JPG", 82) : kaydet(goruntu, "PNG");
}

// Fills from a strong tint of the colour (170%) at the top to a mild one (115%) at the bottom, so
// the dark silhouette and text stand out.
void arkaPlan(QPainter &p, const QRect &alan, const QColor &renk) {
    QLinearGradient g(alan.topLeft(), alan.bottomLeft());
    g.setColorAt(0, renk.lighter(170));
    g.setColorAt(1, renk.lighter(115));
    p.fillRect(alan, g);
}

// Each shape fits the radius r = half the shorter side around the centre of a. For the product
// area of 130 × 140 this gives r = 65 and a centre at (160, 105). The pen and brush stay set when
// this returns, so callers set their own afterwards.
void sekilCiz(QPainter &p, DemoResim::Sekil sekil, const QRectF &a) {
    const QPointF m = a.center();
    const qreal r = qMin(a.width(), a.height()) / 2;
    p.setPen(QPen(QColor(40, 40, 40), 3));
    switch (sekil) {
    case DemoResim::Sekil::Disk:
        p.setBrush(QColor(150, 150, 155));
        p.drawEllipse(m, r, r);
        p.setBrush(QColor(90, 90, 95));
        p.drawEllipse(m, r * 0.45, r * 0.45);
        // Five small holes of radius 0.06 r, 72 degrees apart on a circle of radius 0.3 r around
        // the hub.
        for (int i = 0; i < 5; ++i) {
            QTransform t;
            t.translate(m.x(), m.y()).rotate(i * 72.0);
            p.drawEllipse(t.map(QPointF(0, -r * 0.3)), r * 0.06, r * 0.06);
        }
        break;
    case DemoResim::Sekil::Balata: {
        QPainterPath yol;
        yol.moveTo(a.left(), m.y());
        yol.quadTo(m.x(), a.top(), a.right(), m.y());
        yol.lineTo(a.right() - r * 0.2, a.bottom() - r * 0.4);
        yol.quadTo(m.x(), a.top() + r * 0.9, a.left() + r * 0.2, a.bottom() - r * 0.4);
        yol.closeSubpath();
        p.setBrush(QColor(70, 70, 70));
        p.drawPath(yol);
        break;
    }
    case DemoResim::Sekil::Silindir:
        p.setBrush(QColor(230, 230, 235));
        p.drawRoundedRect(QRectF(m.x() - r * 0.5, a.top(), r, a.height()), 12, 12);
        p.setBrush(QColor(60, 60, 60));
        p.drawEllipse(QPointF(m.x(), a.top() + 10), r * 0.5, 10);
        break;
    case DemoResim::Sekil::Yay:
        p.setPen(QPen(QColor(200, 40, 40), 9, Qt::SolidLine, Qt::RoundCap));
        // Eight slanted strokes, one every eighth of the height. Each drops by a sixteenth of the
        // height across its width.
        for (int i = 0; i < 8; ++i) {
            const qreal y = a.top() + i * a.height() / 8;
            p.drawLine(QPointF(m.x() - r * 0.6, y), QPointF(m.x() + r * 0.6, y + a.height() / 16));
        }
        break;
    case DemoResim::Sekil::Kayis:
        p.setPen(QPen(QColor(30, 30, 30), 12));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(a.adjusted(10, 20, -10, -20), r * 0.6, r * 0.6);
        break;
    case DemoResim::Sekil::Ampul:
        p.setBrush(QColor(255, 240, 170));
        p.drawEllipse(QPointF(m.x(), m.y() - r * 0.2), r * 0.6, r * 0.6);
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(QRectF(m.x() - r * 0.25, m.y() + r * 0.35, r * 0.5, r * 0.5));
        break;
    case DemoResim::Sekil::Kutu:
        p.setBrush(QColor(120, 125, 135));
        p.drawRect(a.adjusted(r * 0.2, r * 0.4, -r * 0.2, -r * 0.2));
        p.drawLine(a.topLeft() + QPointF(r * 0.2, r * 0.4), m);
        break;
    case DemoResim::Sekil::Bidon:
        p.setBrush(QColor(30, 90, 170));
        p.drawRoundedRect(a.adjusted(r * 0.3, r * 0.1, -r * 0.3, 0), 10, 10);
        p.setBrush(QColor(240, 200, 40));
        // The cap starts 8 pixels above the top of a, so it rises over the can, whose body starts
        // 0.1 r below that top.
        p.drawRect(QRectF(m.x() - r * 0.15, a.top() - 8, r * 0.3, 14));
        break;
    }
}

// A banner frame: the text on a band of colour whose light moves with the frame.
QImage bantKaresi(QSize boyut, const QString &metin, const QColor &renk, int kare, int kareler,
                  int yaziBoyu) {
    QImage g(boyut, QImage::Format_RGB32);
    QPainter p(&g);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient d(0, 0, boyut.width(), 0);
    // Places the light stop along the band: with 6 frames it moves through 0, 1/6, … 5/6. qBound
    // keeps it between 0.01 and 0.99, so it never falls on the end stops at 0 and 1; frame 0
    // therefore puts it at 0.01.
    const qreal isik = qreal(kare) / kareler;
    d.setColorAt(0, renk.darker(130));
    d.setColorAt(qBound(0.01, isik, 0.99), renk.lighter(150));
    d.setColorAt(1, renk.darker(130));
    p.fillRect(g.rect(), d);
    p.setPen(Qt::white);
    p.setFont(yazi(yaziBoyu));
    p.drawText(g.rect(), Qt::AlignCenter, metin);
    return g;
}

} // namespace

QByteArray DemoResim::urun(Sekil sekil, const QColor &renk, const QString &marka,
                           const QString &parca, Bicim bicim) {
    // Layout on 320 × 240: the silhouette in the box from (95, 35) to (225, 175), the brand in 18
    // px bold below it, and the part text in 12 px regular along the bottom.
    QImage g(320, 240, QImage::Format_RGB32);
    QPainter p(&g);
    p.setRenderHint(QPainter::Antialiasing);
    arkaPlan(p, g.rect(), renk);
    sekilCiz(p, sekil, QRectF(95, 35, 130, 140));
    p.setPen(renk.darker(250));
    p.setFont(yazi(18));
    p.drawText(QRect(0, 180, 320, 28), Qt::AlignCenter, marka);
    p.setFont(yazi(12, false));
    p.drawText(QRect(0, 206, 320, 24), Qt::AlignCenter, parca);
    p.end();
    return kaydet(g, bicim);
}

QByteArray DemoResim::duyuru(const QString &baslik, const QString &altYazi, const QColor &renk,
                             Bicim bicim) {
    // A darker band 90 px high carries the title in white. The subtitle is word-wrapped and
    // centred in a 540 × 260 box, 30 px in from each side.
    QImage g(600, 400, QImage::Format_RGB32);
    QPainter p(&g);
    p.setRenderHint(QPainter::Antialiasing);
    arkaPlan(p, g.rect(), renk);
    p.setBrush(renk.darker(140));
    p.setPen(Qt::NoPen);
    p.drawRect(0, 0, 600, 90);
    p.setPen(Qt::white);
    p.setFont(yazi(34));
    p.drawText(QRect(0, 0, 600, 90), Qt::AlignCenter, baslik);
    p.setPen(renk.darker(260));
    p.setFont(yazi(24, false));
    p.drawText(QRect(30, 110, 540, 260), Qt::AlignCenter | Qt::TextWordWrap, altYazi);
    p.end();
    return kaydet(g, bicim);
}

QByteArray DemoResim::ustBanner(const QString &firma) {
    // Six frames move the light from the left end towards the right, so the animation loops across
    // the band.
    QList<QImage> kareler;
    for (int i = 0; i < 6; ++i)
        kareler << bantKaresi(QSize(409, 100), firma, QColor(20, 70, 140), i, 6, 30);
    return GifYazici::yaz(kareler, 25);
}

QByteArray DemoResim::seritBanner(const QString &metin) {
    // A single frame with kare 1 of 2 puts the light in the middle of the strip.
    return GifYazici::yaz({bantKaresi(QSize(1200, 60), metin, QColor(190, 40, 40), 1, 2, 24)});
}

QByteArray DemoResim::altBanner(const QStringList &markalar) {
    // RGB888 stores 24 bits per pixel, which is what the bitmap is written with.
    QImage g(1600, 40, QImage::Format_RGB888);
    g.fill(QColor(245, 245, 245));
    QPainter p(&g);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(yazi(20));
    // Splits the width evenly between the brands; 8 brands get 200 px each. qMax avoids a division
    // by zero when the list is empty, and in that case the loop draws nothing.
    const int adim = 1600 / int(qMax<qsizetype>(1, markalar.size()));
    for (int i = 0; i < markalar.size(); ++i) {
        // Steps the hue by 47 degrees per brand, so neighbouring names differ clearly in colour.
        p.setPen(QColor::fromHsv((i * 47) % 360, 200, 150));
        p.drawText(QRect(i * adim, 0, adim, 40), Qt::AlignCenter, markalar.at(i));
    }
    p.end();
    return kaydet(g, "BMP");
}
