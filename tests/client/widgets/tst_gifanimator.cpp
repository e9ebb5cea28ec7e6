// The GIF control plays what it is handed, keeps its picture when handed something else, and
// draws stretched or centred.
#include "GifAnimator.h"
#include "GifYazici.h"

#include <QBuffer>
#include <QTest>

namespace {

// Kare fills an opaque RGB32 image with one colour, so pixel checks see the fill with no alpha
// involved.
QImage Kare(QSize boy, QColor renk) {
    QImage kare(boy, QImage::Format_RGB32);
    kare.fill(renk);
    return kare;
}

// IkiKare makes two frames of different colours, red then blue, which is what gives a frameCount
// of 2 and an animating control.
QByteArray IkiKare(QSize boy) {
    return GifYazici::yaz({Kare(boy, Qt::red), Kare(boy, Qt::blue)}, 5);
}

// Kirmizi uses thresholds rather than exact equality, so near-red pixels also count as red.
bool Kirmizi(const QColor &c) {
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

} // namespace

class GifAnimatorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void playsAnAnimatedGif() {
        GifAnimator gif;
        QVERIFY(!gif.hasPicture());
        QVERIFY(gif.loadGif(IkiKare(QSize(40, 20))));
        QVERIFY(gif.hasPicture());
        QCOMPARE(gif.pictureSize(), QSize(40, 20));
        QCOMPARE(gif.frameCount(), 2);
        QVERIFY(gif.isAnimating());
    }

    void somethingElseKeepsThePicture_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("GIF89a but nothing after it");
        // A real, decodable image that is not a GIF: loadGif must reject it just as it rejects
        // empty or truncated data.
        QTest::newRow("a bitmap") << [] {
            QByteArray bmp;
            QBuffer b(&bmp);
            Kare(QSize(4, 4), Qt::green).save(&b, "BMP");
            return bmp;
        }();
    }
    void somethingElseKeepsThePicture() {
        QFETCH(QByteArray, veri);
        GifAnimator gif;
        QVERIFY(gif.loadGif(IkiKare(QSize(30, 10))));
        // A failed load returns false and leaves the earlier 30x10 picture in place; it does not
        // clear it.
        QVERIFY(!gif.loadGif(veri));
        QCOMPARE(gif.pictureSize(), QSize(30, 10));
    }

    void clearDropsThePicture() {
        GifAnimator gif;
        QVERIFY(gif.loadGif(IkiKare(QSize(8, 8))));
        gif.clear();
        QVERIFY(!gif.hasPicture());
        QCOMPARE(gif.pictureSize(), QSize());
        QVERIFY(!gif.isAnimating());
    }

    void drawsStretchedOrCentred_data() {
        QTest::addColumn<bool>("stretch");
        QTest::newRow("stretched") << true;
        QTest::newRow("centred") << false;
    }
    void drawsStretchedOrCentred() {
        QFETCH(bool, stretch);
        GifAnimator gif;
        gif.resize(100, 50);
        gif.setStretch(stretch);
        // A 10x10 red frame in a 100x50 control. Centred, it covers x 45..54 and y 20..29, so
        // (50,25) is red either way. The corners (2,2) and (97,47) are red only when the frame is
        // stretched over the whole control.
        QVERIFY(gif.loadGif(GifYazici::yaz({Kare(QSize(10, 10), Qt::red)})));
        // grab() renders the widget into a pixmap without it being shown.
        const QImage resim = gif.grab().toImage();
        QVERIFY(Kirmizi(resim.pixelColor(50, 25)));
        QCOMPARE(Kirmizi(resim.pixelColor(2, 2)), stretch);
        QCOMPARE(Kirmizi(resim.pixelColor(97, 47)), stretch);
    }
};

QTEST_MAIN(GifAnimatorTest)
#include "tst_gifanimator.moc"
