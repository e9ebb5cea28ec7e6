// The marquee: text items with their formatting, drawn items from their owner, a loop that
// scrolls while started and stands while stopped.
#include "Marquee.h"

#include <QTest>

namespace {

// Renkli counts the pixels for which the predicate holds. Tests compare counts rather than
// positions, so they do not depend on where exactly the text lands.
int Renkli(const QImage &resim, const std::function<bool(const QColor &)> &renk) {
    int sayi = 0;
    for (int y = 0; y < resim.height(); ++y) {
        for (int x = 0; x < resim.width(); ++x)
            sayi += renk(resim.pixelColor(x, y)) ? 1 : 0;
    }
    return sayi;
}

bool Kirmizi(const QColor &c) {
    return c.red() > 180 && c.green() < 80 && c.blue() < 80;
}

bool Yesil(const QColor &c) {
    return c.green() > 180 && c.red() < 80 && c.blue() < 80;
}

bool Beyaz(const QColor &c) {
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}

// Renders onto black with only DrawChildren, leaving out the window background. Every white, red
// or green pixel therefore comes from what the control draws.
QImage Goruntu(Marquee &kayan) {
    QImage resim(kayan.size(), QImage::Format_RGB32);
    resim.fill(Qt::black);
    kayan.render(&resim, QPoint(), QRegion(), QWidget::DrawChildren);
    return resim;
}

// Hazirla sets 600x40, white text and a 24 px font, so a text item gives enough white pixels for
// the counts checked below.
void Hazirla(Marquee &kayan) {
    kayan.resize(600, 40);
    QPalette renkler = kayan.palette();
    renkler.setColor(QPalette::WindowText, Qt::white);
    kayan.setPalette(renkler);
    QFont yazi = kayan.font();
    yazi.setPixelSize(24);
    kayan.setFont(yazi);
}

} // namespace

class MarqueeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textItemsRenderTheirTags() {
        Marquee kayan;
        Hazirla(kayan);
        kayan.addTextItem(QStringLiteral("Hoş geldiniz <font color=\"red\">Kampanya</font>"));
        QCOMPARE(kayan.itemCount(), 1);
        QCOMPARE(kayan.itemText(0),
                 QStringLiteral("Hoş geldiniz <font color=\"red\">Kampanya</font>"));
        const QImage resim = Goruntu(kayan);
        QVERIFY(Renkli(resim, Beyaz) > 50);   // the text in the control's colour
        QVERIFY(Renkli(resim, Kirmizi) > 20); // the tagged part in its own
    }

    void drawnItemsShowTheOwnersPicture() {
        Marquee kayan;
        Hazirla(kayan);
        QList<int> sorulan;
        // The callback records each item index it is asked for and returns a 200x20 green pixmap.
        kayan.setDrawItem([&sorulan](int item) {
            sorulan.append(item);
            QPixmap resim(200, 20);
            resim.fill(Qt::green);
            return resim;
        });
        kayan.addDrawnItem();
        const QImage resim = Goruntu(kayan);
        QCOMPARE(sorulan, QList<int>{0});
        // Exactly 200*20 = 4000 green pixels: the pixmap is drawn once, unscaled and unclipped,
        // inside the 600x40 control.
        QCOMPARE(Renkli(resim, Yesil), 200 * 20);
        // Rendered once: drawing again does not ask again.
        Goruntu(kayan);
        QCOMPARE(sorulan.size(), 1);
        // A drawn item has no text, so itemText gives an empty string.
        QCOMPARE(kayan.itemText(0), QString());
    }

    void loopIsTheItemsOrTheControlsWidth_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("dongu");
        // loopWidth never goes below the control's 600 px. A 1600 px item gives 1605, five more
        // than the item itself.
        QTest::newRow("items narrower than the control") << 200 << 600;
        QTest::newRow("items wider than the control") << 1600 << 1605;
    }
    void loopIsTheItemsOrTheControlsWidth() {
        QFETCH(int, genislik);
        Marquee kayan;
        Hazirla(kayan);
        kayan.setDrawItem([genislik](int) {
            QPixmap resim(genislik, 20);
            resim.fill(Qt::green);
            return resim;
        });
        kayan.addDrawnItem();
        // QTEST compares against the "dongu" column of the current data row.
        QTEST(kayan.loopWidth(), "dongu");
    }

    void scrollsOnlyWhileStarted() {
        Marquee kayan;
        Hazirla(kayan);
        kayan.addTextItem(QStringLiteral("Duyuru"));
        kayan.show();
        // Showing the control does not start it; after 100 ms the position is still 0.
        QVERIFY(!kayan.isActive());
        QTest::qWait(100);
        QCOMPARE(kayan.position(), 0.0);
        kayan.start();
        QVERIFY(kayan.isActive());
        // Polls until the position passes 2 or QTRY's default timeout runs out.
        QTRY_VERIFY(kayan.position() > 2);
        kayan.stop();
        const double durdugu = kayan.position();
        QTest::qWait(100);
        // After stop() the position stays exactly where it was.
        QCOMPARE(kayan.position(), durdugu);
    }

    void clearingLeavesNothingToDraw() {
        Marquee kayan;
        Hazirla(kayan);
        kayan.addTextItem(QStringLiteral("<b>Eski yazı</b>"));
        kayan.start();
        // Clearing a started marquee resets the position to 0 and leaves no white text to draw.
        kayan.clearItems();
        QCOMPARE(kayan.itemCount(), 0);
        QCOMPARE(kayan.position(), 0.0);
        QCOMPARE(Renkli(Goruntu(kayan), Beyaz), 0);
    }
};

QTEST_MAIN(MarqueeTest)
#include "tst_marquee.moc"
