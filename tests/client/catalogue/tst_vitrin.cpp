// The start-up steps that decorate the main window, against a scripted server: the running
// text, the three banners with their size rules, what a failed call or a wrong length leaves,
// the connection message, and the hand-over from a pool thread.
#include "ScriptedServer.h"
#include "SunucuDuzenegi.h"

#include <BaglantiKontrol.h>
#include <GifAnimator.h>
#include <GifYazici.h>
#include <Marquee.h>
#include <Vitrin.h>
#include <WireWriter.h>

#include <QBuffer>
#include <QLabel>
#include <QTest>

#include <thread>

namespace {

// The text the connection check shows when the server cannot be reached; the no-connection test
// counts it once per step.
const QString hata = QString::fromUtf8("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");

// A picture of one solid colour, so a single pixel tells which picture was drawn.
QImage Kare(QSize boy, QColor renk) {
    QImage kare(boy, QImage::Format_RGB32);
    kare.fill(renk);
    return kare;
}

// A two-frame GIF of the given size; the tests compare only the size the animator reports after
// loading it.
QByteArray Gif(QSize boy) {
    return GifYazici::yaz({Kare(boy, Qt::red), Kare(boy, Qt::yellow)}, 10);
}

// Encodes a solid dark-green picture in the named format, giving valid BMP bytes and PNG bytes
// that are not a bitmap.
QByteArray Kaydet(QSize boy, const char *bicim) {
    QByteArray baytlar;
    QBuffer tampon(&baytlar);
    Kare(boy, Qt::darkGreen).save(&tampon, bicim);
    return baytlar;
}

// A stream answer: the announced length, then the bytes.
ScriptedServer::Reply Akis(const QByteArray &baytlar, qint64 boy = -1) {
    // With no length given the announced length matches the bytes; passing one makes them
    // disagree, as 99999 announces more than is sent and 10 announces less.
    return {
        200,
        WireWriter().add(boy < 0 ? qint64(baytlar.size()) : boy).addStream(baytlar).resultBody()};
}

// A reply holding a single string value.
ScriptedServer::Reply Yazi(const QString &yazi) {
    return {200, WireWriter().add(yazi).resultBody()};
}

} // namespace

class VitrinTest : public QObject, private SunucuDuzenegi {
    Q_OBJECT

    std::unique_ptr<QWidget> pencere;
    // Holds the controls init creates on the window and hands to Vitrin; the tests read the
    // results back through it.
    Vitrin::Kontroller k;
    // Vitrin is a child of the window, so this pointer turns null when the window is destroyed.
    QPointer<Vitrin> vitrin;

private Q_SLOTS:
    void initTestCase() {
        // The connection check is given a wait that ignores its duration and returns at once, so
        // the no-connection test does not stall.
        setBaglantiBeklemesi([](std::chrono::milliseconds) {});
    }

    void init() {
        Kur();
        pencere = std::make_unique<QWidget>();
        pencere->resize(1000, 300);
        k.RxGIFAnimator1 = new GifAnimator(pencere.get());
        k.RxGIFAnimator2 = new GifAnimator(pencere.get());
        // The upper banner starts at height 0 and takes room only once a GIF is loaded.
        k.RxGIFAnimator2->setFixedHeight(0);
        k.kayanyazi = new Marquee(pencere.get());
        k.RealTimeMarquee1 = new Marquee(pencere.get());
        // The picture strip and its label start hidden; only a good bottom banner shows the strip.
        k.RealTimeMarquee1->hide();
        k.Image3 = new QLabel(pencere.get());
        k.Image3->hide();
        k.Panel5 = new QWidget(pencere.get());
        // 40 is the height a missing bottom banner restores; altBanner sets 55 first so a step
        // that changes nothing can be told apart.
        k.Panel5->setFixedHeight(40);
        vitrin = new Vitrin(k, pencere.get());
        pencere->show();
    }

    void cleanup() {
        // The window goes first, taking the controls and Vitrin with it, before the fixture
        // removes the server.
        pencere.reset();
        Kaldir();
    }

    void kayanYazi_data() {
        QTest::addColumn<QString>("yazi");
        QTest::addColumn<int>("oge");
        QTest::newRow("formatted text, kept as it is")
            << QString::fromUtf8(" <b>Hoş</b> geldiniz ") << 1;
        QTest::newRow("blank text: no item") << "   " << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void kayanYazi() {
        QFETCH(QString, yazi);
        QFETCH(int, oge);
        // An old item is added first, so the count afterwards shows it was replaced even when the
        // new text is blank.
        k.kayanyazi->addTextItem(QStringLiteral("eski"));
        sunucu->script("KayanYaziGetir", {Yazi(yazi)});
        Vitrin::KayanYaziAl(vitrin, bagc);
        QCOMPARE(k.kayanyazi->itemCount(), oge);
        if (oge)
            QCOMPARE(k.kayanyazi->itemText(0), yazi);
        // The marquee is started even when no item was added.
        QVERIFY(k.kayanyazi->isActive());
        QVERIFY(kutular->shown().isEmpty());
    }

    // The running text's error is not swallowed: it ends the start-up job.
    void kayanYaziHatasiYayilir() {
        sunucu->script("KayanYaziGetir", {ScriptedServer::error(500, "ayar okunamadı")});
        // The error escapes as an exception and the running text gains no item.
        QVERIFY_THROWS_EXCEPTION(std::exception, Vitrin::KayanYaziAl(vitrin, bagc));
        QCOMPARE(k.kayanyazi->itemCount(), 0);
    }

    void anaBanner_data() {
        QTest::addColumn<ScriptedServer::Reply>("cevap");
        QTest::addColumn<QSize>("resim"); // what the header shows afterwards
        // The header first holds a 20 by 10 GIF; every row that fails keeps it.
        const QSize eski(20, 10);
        QTest::newRow("a GIF") << Akis(Gif(QSize(409, 100))) << QSize(409, 100);
        QTest::newRow("none (size 0)") << Akis(QByteArray()) << eski;
        QTest::newRow("shorter than announced") << Akis(Gif(QSize(409, 100)), 99999) << eski;
        QTest::newRow("not a GIF") << Akis(Kaydet(QSize(40, 40), "PNG")) << eski;
        QTest::newRow("the call fails") << ScriptedServer::error(500, "banner yok") << eski;
    }
    void anaBanner() {
        QFETCH(ScriptedServer::Reply, cevap);
        // Loads the old picture that the failing rows must leave in place.
        QVERIFY(k.RxGIFAnimator1->loadGif(Gif(QSize(20, 10))));
        sunucu->script("BannerResimVer", {cevap});
        Vitrin::BannerREsimAl(vitrin, bagc);
        QTEST(k.RxGIFAnimator1->pictureSize(), "resim");
        // A failed or unusable banner opens no message box.
        QVERIFY(kutular->shown().isEmpty());
    }

    void ustBanner_data() {
        QTest::addColumn<ScriptedServer::Reply>("cevap");
        QTest::addColumn<QSize>("resim");
        QTest::addColumn<int>("yukseklik");
        QTest::newRow("a GIF: as high as its picture")
            << Akis(Gif(QSize(1200, 60))) << QSize(1200, 60) << 60;
        // No bytes clear the picture and give the banner back its zero height.
        QTest::newRow("none: cleared, no room taken") << Akis(QByteArray()) << QSize() << 0;
        // Announcing 10 bytes while sending a whole GIF leaves the old 30 by 25 picture and
        // height.
        QTest::newRow("longer than announced: unchanged")
            << Akis(Gif(QSize(1200, 60)), 10) << QSize(30, 25) << 25;
    }
    void ustBanner() {
        QFETCH(ScriptedServer::Reply, cevap);
        QVERIFY(k.RxGIFAnimator2->loadGif(Gif(QSize(30, 25))));
        k.RxGIFAnimator2->setFixedHeight(25);
        sunucu->script("BannerResimVer2", {cevap});
        Vitrin::BannerREsimAlUst(vitrin, bagc);
        QTEST(k.RxGIFAnimator2->pictureSize(), "resim");
        QTEST(k.RxGIFAnimator2->height(), "yukseklik");
    }

    void altBanner_data() {
        QTest::addColumn<QByteArray>("baytlar");
        QTest::addColumn<bool>("serit"); // the picture strip runs
        QTest::addColumn<int>("panel");  // height of the marquee area
        // A good bitmap gives 70, which is 30 more than the 40 of no bitmap, matching the strip
        // height of 30 checked below; broken bytes leave the 55 set at the start.
        QTest::newRow("a bitmap") << Kaydet(QSize(300, 30), "BMP") << true << 70;
        QTest::newRow("none (size 0)") << QByteArray() << false << 40;
        QTest::newRow("10 bytes") << Kaydet(QSize(300, 30), "BMP").left(10) << false << 55;
        QTest::newRow("not a bitmap") << Kaydet(QSize(300, 30), "PNG") << false << 55;
    }
    void altBanner() {
        QFETCH(QByteArray, baytlar);
        QFETCH(bool, serit);
        // 55 marks "unchanged" for the rows where the bytes cannot be used.
        k.Panel5->setFixedHeight(55);
        sunucu->script("BannerResimVer3", {Akis(baytlar)});
        Vitrin::BannerREsimAlAlt(vitrin, bagc);
        QTEST(k.Panel5->height(), "panel");
        QCOMPARE(k.RealTimeMarquee1->isVisible(), serit);
        QCOMPARE(k.RealTimeMarquee1->isActive(), serit);
        if (serit) {
            QCOMPARE(k.RealTimeMarquee1->height(), 30);
            QCOMPARE(k.RealTimeMarquee1->itemCount(), 1);
            // The strip's one drawn item is a copy of the held picture.
            const QPixmap resim = vitrin->RealTimeMarquee1DrawItem(0);
            QCOMPARE(resim.size(), QSize(300, 30));
            QCOMPARE(resim.toImage().pixelColor(150, 15), QColor(Qt::darkGreen));
            QCOMPARE(k.Image3->pixmap().size(), QSize(300, 30));
            // The label keeps the picture but stays hidden; only the strip shows it.
            QVERIFY(k.Image3->isHidden());
        }
    }

    // Without a connection each step shows the check's messages and changes nothing.
    void baglantiYoksaAdimAtlanir() {
        k.kayanyazi->addTextItem(QStringLiteral("eski"));
        // Destroying the server stops and joins it, so both steps below meet a refused connection.
        sunucu.reset();
        Vitrin::KayanYaziAl(vitrin, bagc);
        Vitrin::BannerREsimAlUst(vitrin, bagc);
        QCOMPARE(Mesajlar().count(hata), 2);
        // The two steps together show 24 messages, two of them the connection text.
        QCOMPARE(Mesajlar().size(), 2 * 12);
        QCOMPARE(k.kayanyazi->itemCount(), 1);
        // The old item stays and the marquee is not started.
        QVERIFY(!k.kayanyazi->isActive());
        // The upper banner keeps the zero height init gave it.
        QCOMPARE(k.RxGIFAnimator2->height(), 0);
    }

    // From a pool thread the controls change on the user-interface thread, and the step
    // waits for that; a window gone meanwhile is left alone.
    void isParcacigindanCalisir() {
        sunucu->script("BannerResimVer2", {Akis(Gif(QSize(800, 45)))});
        std::atomic<bool> bitti{false};
        // The thread gets its own copy of the guarded pointer, which tracks the Vitrin's deletion.
        std::thread is([this, &bitti, v = vitrin] {
            Vitrin::BannerREsimAlUst(v, bagc);
            bitti = true;
        });
        // QTRY keeps the event loop running while it waits, so the work the step queues for the
        // user-interface thread can run; blocking in join first would leave it waiting.
        QTRY_VERIFY(bitti.load());
        is.join();
        QCOMPARE(k.RxGIFAnimator2->height(), 45);

        // Destroying the window deletes Vitrin, so the copy taken below is already null and the
        // step must return without touching any control.
        pencere.reset();
        bitti = false;
        std::thread sonra([this, &bitti, v = vitrin] {
            Vitrin::BannerREsimAlUst(v, bagc);
            bitti = true;
        });
        QTRY_VERIFY(bitti.load());
        sonra.join();
    }
};

QTEST_MAIN(VitrinTest)
#include "tst_vitrin.moc"
