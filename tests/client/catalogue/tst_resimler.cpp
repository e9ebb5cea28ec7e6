// Product pictures: the server's JPEG through ResimVer5 into a picture control, and the
// picture control that downloads from the web address, with its kinds, its one request per
// address and a download that outlives the control.
#include "RefusedPort.h"
#include "ScriptedServer.h"

#include <BaglantiKontrol.h>
#include <Connection.h>
#include <ImageBox.h>
#include <ResimGetir.h>
#include <ScriptedMessageBoxes.h>
#include <TAsyncResim.h>
#include <WireWriter.h>

#include <httplib.h>

#include <QBuffer>
#include <QImage>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

// Encodes an 8 by 6 solid image in the given format and returns the raw bytes, which are the
// payload of both the web server and the ResimVer5 stream.
QByteArray Resim(const char *bicim, const QColor &renk) {
    QImage resim(8, 6, QImage::Format_RGB32);
    resim.fill(renk);
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, bicim);
    return bayt;
}

// Builds a ResimVer5 answer: a declared length followed by the byte stream. The two are passed
// separately so a length larger than the stream can be tested.
QByteArray ResimCevabi(qint64 boy, const QByteArray &akis) {
    return WireWriter().add(boy).addStream(akis).resultBody();
}

// A web server for the picture address: it counts the requests and answers with the set
// content type and body, after an optional delay.
class ResimSunucusu {
public:
    // The handler runs on httplib's threads, which is why the request count and delay are atomic;
    // durum, tur and govde are plain fields and must be set before any request is made.
    ResimSunucusu() {
        sunucu.Get("/resimgoster.ashx", [this](const httplib::Request &, httplib::Response &c) {
            ++istekler;
            std::this_thread::sleep_for(std::chrono::milliseconds(bekleme.load()));
            c.status = durum;
            c.set_content(govde.toStdString(), tur.toStdString());
        });
        // Binds a free loopback port, then listens on its own thread; the spin waits until the
        // server runs, so the first request cannot arrive before it is ready.
        port = sunucu.bind_to_any_port("127.0.0.1");
        is = std::thread([this] { sunucu.listen_after_bind(); });
        while (!sunucu.is_running())
            std::this_thread::yield();
    }
    ~ResimSunucusu() {
        // stop must come before join, or the listening thread would never return.
        sunucu.stop();
        is.join();
    }
    QString Adres(int stokno) const {
        return QStringLiteral("http://127.0.0.1:%1/resimgoster.ashx?id=%2").arg(port).arg(stokno);
    }

    std::atomic<int> istekler = 0;
    std::atomic<int> bekleme = 0;
    int durum = 200;
    QByteArray tur = "image/png";
    QByteArray govde = Resim("PNG", Qt::red);
    int port = 0;

private:
    httplib::Server sunucu;
    std::thread is;
};

} // namespace

class ResimlerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedMessageBoxes> kutular;

private Q_SLOTS:
    void initTestCase() {
        // The connection wait is replaced with a no-op, so retries in ResimGetir do not sleep.
        setBaglantiBeklemesi([](std::chrono::milliseconds) {});
    }

    // Each test gets a fresh recorder, so shown() only holds that test's message boxes.
    void init() { kutular = std::make_unique<ScriptedMessageBoxes>(); }

    void cleanup() { kutular.reset(); }

    // The picture kind comes from the content type: matched without regard to case, with jpg
    // accepted as JPEG. A parameter suffix or gif is refused, and so are bytes that do not match
    // the type.
    void resimTuruIcerikTurundenSecilir_data() {
        QTest::addColumn<QString>("icerikTuru");
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<bool>("yuklendi");
        QTest::newRow("png") << "image/png" << Resim("PNG", Qt::red) << true;
        QTest::newRow("jpeg") << "image/jpeg" << Resim("JPEG", Qt::red) << true;
        QTest::newRow("jpg") << "image/jpg" << Resim("JPEG", Qt::red) << true;
        QTest::newRow("büyük harfle") << "image/JPEG" << Resim("JPEG", Qt::red) << true;
        QTest::newRow("bmp") << "image/bmp" << Resim("BMP", Qt::red) << true;
        QTest::newRow("gif tanınmaz") << "image/gif" << Resim("PNG", Qt::red) << false;
        QTest::newRow("parametreli tür tanınmaz")
            << "image/jpeg; charset=binary" << Resim("JPEG", Qt::red) << false;
        QTest::newRow("türü tutmayan bayt") << "image/png" << Resim("JPEG", Qt::red) << false;
        QTest::newRow("bozuk") << "image/jpeg" << QByteArray("not a picture") << false;
    }
    void resimTuruIcerikTurundenSecilir() {
        QFETCH(QString, icerikTuru);
        QFETCH(QByteArray, veri);
        QFETCH(bool, yuklendi);
        TAsyncResim resim;
        QCOMPARE(resim.GrafikYukle(icerikTuru, veri), yuklendi);
        // GrafikYukle's result and whether a picture was set must agree in every row.
        QCOMPARE(!resim.picture().isNull(), yuklendi);
    }

    // Setting the same address a second time must not fetch again; the 100 ms wait gives a second
    // request time to show up in the count.
    void adrestenIndirir() {
        ResimSunucusu web;
        TAsyncResim resim;
        resim.setUrl(web.Adres(42));
        QVERIFY(QTest::qWaitFor([&resim] { return !resim.picture().isNull(); }));
        QCOMPARE(resim.picture().pixelColor(0, 0), QColor(Qt::red));
        resim.setUrl(web.Adres(42));
        QTest::qWait(100);
        QCOMPARE(web.istekler.load(), 1);
    }

    // A 404 with a text body leaves the existing picture untouched. The extra wait after the
    // request is seen lets the answer be handled before the check.
    void bulunamayanResimKontroluDegistirmez() {
        ResimSunucusu web;
        web.durum = 404;
        web.tur = "text/plain";
        web.govde = "yok";
        TAsyncResim resim;
        resim.setPicture(QImage(4, 4, QImage::Format_RGB32));
        const QImage onceki = resim.picture();
        resim.setUrl(web.Adres(7));
        QVERIFY(QTest::qWaitFor([&web] { return web.istekler.load() == 1; }));
        QTest::qWait(100);
        QCOMPARE(resim.picture(), onceki);
    }

    // The 300 ms delay keeps the answer pending while the control is destroyed; waiting 500 ms
    // lets the answer arrive with no control to receive it, and no retry may follow.
    void kontrolGidinceGelenCevapBirakilir() {
        ResimSunucusu web;
        web.bekleme = 300;
        auto resim = std::make_unique<TAsyncResim>();
        resim->setUrl(web.Adres(42));
        QVERIFY(QTest::qWaitFor([&web] { return web.istekler.load() == 1; }));
        resim.reset();
        QTest::qWait(500); // the answer arrives for nobody
        QCOMPARE(web.istekler.load(), 1);
    }

    void sunucuResmi_data() {
        QTest::addColumn<QByteArray>("cevap");
        QTest::addColumn<bool>("degisti");
        QTest::addColumn<QString>("mesaj");
        const QByteArray jpeg = Resim("JPEG", Qt::blue);
        QTest::newRow("resim") << ResimCevabi(jpeg.size(), jpeg) << true << QString();
        QTest::newRow("resim yok: boy 0") << ResimCevabi(0, {}) << false << QString();
        // A declared length 10 bytes longer than the stream changes nothing and shows no message.
        QTest::newRow("kısa akış") << ResimCevabi(jpeg.size() + 10, jpeg) << false << QString();
        QTest::newRow("JPEG olmayan akış")
            << ResimCevabi(5, "hello") << false
            << QString::fromUtf8("EJPEG: Resim JPEG olarak okunamadı");
        // The scripted error body contains "error", which sunucuResmi uses to choose status 500
        // for the reply.
        QTest::newRow("sunucu hatası") << ScriptedServer::error(500, "disk dolu").body << false
                                       << QStringLiteral("ServerError: disk dolu");
    }
    void sunucuResmi() {
        QFETCH(QByteArray, cevap);
        QFETCH(bool, degisti);
        QFETCH(QString, mesaj);
        ScriptedServer sunucu;
        const int durum = cevap.contains("\"error\"") ? 500 : 200;
        sunucu.script("ResimVer5", {{durum, cevap}});
        Connection bagc;
        bagc.setHostName(QStringLiteral("127.0.0.1"));
        bagc.setPort(sunucu.port());
        ImageBox image;
        // A grey 3 by 3 placeholder, so any picture change, including clearing, can be detected.
        QImage yerTutucu(3, 3, QImage::Format_RGB32);
        yerTutucu.fill(Qt::gray);
        image.setPicture(yerTutucu);
        // ResimGetir completes before it returns: the picture, the request body (the stock number
        // as text), the closed connection and the messages are all checked right after the call.
        ResimGetir(bagc, 4711, image);
        QCOMPARE(image.picture() != yerTutucu, degisti);
        QCOMPARE(ResimIstegi(sunucu), QByteArray("4711"));
        QVERIFY(!bagc.isOpen());
        if (mesaj.isEmpty()) {
            QVERIFY(kutular->shown().isEmpty());
        } else {
            QCOMPARE(kutular->shown().size(), 1);
            QCOMPARE(kutular->shown().front().kind, MessageBoxRequest::Kind::Plain);
            QCOMPARE(kutular->shown().front().text, mesaj);
        }
    }

    void baglantiYoksaResimYok() {
        Connection bagc;
        bagc.setHostName(QStringLiteral("127.0.0.1"));
        bagc.setPort(refusedPort());
        ImageBox image;
        // With the port refused, no picture is set and the last message box is the connection
        // failure message.
        ResimGetir(bagc, 1, image);
        QVERIFY(image.picture().isNull());
        QCOMPARE(kutular->shown().back().text,
                 QString::fromUtf8("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"));
    }

private:
    // Returns the body of the first ResimVer5 request, or an empty array when none was made.
    static QByteArray ResimIstegi(const ScriptedServer &sunucu) {
        const auto istekler = sunucu.seen("ResimVer5");
        return istekler.empty() ? QByteArray() : istekler.front().body;
    }
};

QTEST_MAIN(ResimlerTest)
#include "tst_resimler.moc"
