// The opening advertisement window against a scripted server: the first page, paging with
// the buttons and the arrows up to the count, the arrows waiting while a page loads, every
// way it closes, and pages that cannot be fetched or shown.
#include "ScriptedServer.h"
#include "SunucuDuzenegi.h"

#include <BaglantiKontrol.h>
#include <ImageBox.h>
#include <Tacilisreklam.h>
#include <WireWriter.h>

#include <QBuffer>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

// One distinct colour per advertisement, so Renk shows which picture is on screen.
const QList<QColor> renkler{Qt::red, Qt::green, Qt::blue};

// Fills a 600 × 400 image with renk and encodes it in the format bicim. The bytes are returned as
// hex text, the form the advertisements below carry their picture in.
QString Resim(QColor renk, const char *bicim = "JPEG") {
    QImage resim(QSize(600, 400), QImage::Format_RGB32);
    resim.fill(renk);
    QByteArray baytlar;
    QBuffer tampon(&baytlar);
    resim.save(&tampon, bicim);
    return QString::fromLatin1(baytlar.toHex());
}

// A tolerance under 30 per channel absorbs JPEG's colour loss; for example (250, 5, 3) still
// counts as red.
bool Benzer(const QColor &a, const QColor &b) {
    return qAbs(a.red() - b.red()) < 30 && qAbs(a.green() - b.green()) < 30
           && qAbs(a.blue() - b.blue()) < 30;
}

ScriptedServer::Reply Reklam(const TAcilisEkran &ekran) {
    return {200, WireWriter().add(ekran).resultBody()};
}

} // namespace

// init builds the server setup and the advertisement list before each test, and cleanup drops the
// window before removing the server, so no test sees another's state.
class AcilisReklamTest : public QObject, private SunucuDuzenegi {
    Q_OBJECT

    std::unique_ptr<Tacilisreklam> reklam;
    // Advertisement n (from 0): "Reklam n+1" with its own colour and link.
    QList<TAcilisEkran> reklamlar;
    // The server handler reads this while the test writes it, hence atomic. The handler sleeps in
    // 5 ms steps while the requested index equals it.
    std::atomic<int> bekleyen{-1}; // a page whose answer waits until this goes back to -1

    // Opens the window over bagc, shows it and waits for the first page.
    void Ac() {
        reklam = Tacilisreklam::Ac(nullptr, bagc);
        reklam->show();
        Bekle();
    }

    void Bekle() {
        QVERIFY(QTest::qWaitFor([this] { return !reklam->Yukleniyor(); }, 20000));
    }

    // The zero-based indices sent in each AcilisREklamVer request body, in the order they arrived.
    QList<int> IstenenSayfalar() const {
        QList<int> siralar;
        for (const auto &istek : sunucu->seen("AcilisREklamVer"))
            siralar << istek.body.toInt();
        return siralar;
    }

    // (300, 200) is the centre of a 600 × 400 picture; an invalid QColor means no picture.
    QColor Renk() const {
        const QImage &resim = reklam->cxImage1->picture();
        return resim.isNull() ? QColor() : resim.pixelColor(300, 200);
    }

    void Tus(Qt::Key tus) {
        QTest::keyClick(reklam.get(), tus);
        Bekle();
    }

private Q_SLOTS:
    void initTestCase() {
        // Connection waits become a no-op, so the no-connection test does not sleep between
        // attempts.
        setBaglantiBeklemesi([](std::chrono::milliseconds) {});
    }

    void init() {
        Kur();
        // Advertisement 2's link is two spaces, which kapanis treats as a blank link.
        reklamlar = {
            {1, Resim(renkler.at(0)), QStringLiteral("Reklam 1"), QStringLiteral("#KAMPANYA#")},
            {2, Resim(renkler.at(1)), QStringLiteral("Reklam 2"), QStringLiteral("  ")},
            {3, Resim(renkler.at(2)), QStringLiteral("Reklam 3"), QString::fromUtf8("AMORTİSÖR")}};
        bekleyen = -1;
        sunucu->script("AcilisReklamAdet", {{200, WireWriter().add(3).resultBody()}});
        // The request body is the zero-based index. An index outside the list gets a null result,
        // and a held index blocks until bekleyen changes.
        sunucu->handle("AcilisREklamVer", [this](const ScriptedServer::Seen &istek) {
            const int sira = istek.body.toInt();
            while (bekleyen == sira)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (sira < 0 || sira >= reklamlar.size())
                return ScriptedServer::Reply{200, WireWriter().addNull().resultBody()};
            return Reklam(reklamlar.at(sira));
        });
    }

    void cleanup() {
        bekleyen = -1;
        reklam.reset();
        Kaldir();
    }

    // Before show the window is loading with both buttons disabled. After the load, request 0
    // gives sirasi 1, which counts from 1, and the label "1 / 3".
    void ilkSayfa() {
        reklam = Tacilisreklam::Ac(nullptr, bagc);
        QCOMPARE(reklam->objectName(), QStringLiteral("acilisreklam"));
        QCOMPARE(reklam->size(), QSize(606, 480));
        QVERIFY(reklam->Yukleniyor());
        QVERIFY(!reklam->Button1->isEnabled());
        QVERIFY(!reklam->Button2->isEnabled());
        reklam->show();
        QVERIFY(reklam->gifstokara->isVisible());
        Bekle();
        QCOMPARE(IstenenSayfalar(), QList<int>{0});
        QCOMPARE(reklam->adet, 3);
        QCOMPARE(reklam->sirasi, 1);
        QCOMPARE(reklam->Label1->text(), QStringLiteral("Reklam 1"));
        QCOMPARE(reklam->Label2->text(), QStringLiteral("1 / 3"));
        QCOMPARE(reklam->arama, QStringLiteral("#KAMPANYA#"));
        QVERIFY(Benzer(Renk(), Qt::red));
        QVERIFY(reklam->Button1->isEnabled());
        QVERIFY(reklam->Button2->isEnabled());
        QVERIFY(reklam->gifstokara->isHidden());
        QVERIFY(reklam->cxImage1->zoomBar()->isVisible());
        QCOMPARE(reklam->cxImage1->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(kutular->shown().isEmpty());
    }

    void oklarlaSayfalar() {
        Ac();
        QList<int> sayfalar;
        for (int i = 0; i < 3; ++i) {
            Tus(Qt::Key_Right);
            sayfalar << reklam->sirasi;
        }
        // From page 1, three Right presses give 2, 3, 3: at the count no request is made. Three
        // Left presses give 2, 1, 1 in the same way, so the requests are 0, 1, 2, 1, 0.
        QCOMPARE(sayfalar, (QList<int>{2, 3, 3}));
        QCOMPARE(reklam->Label1->text(), QStringLiteral("Reklam 3"));
        QCOMPARE(reklam->Label2->text(), QStringLiteral("3 / 3"));
        QCOMPARE(reklam->arama, QString::fromUtf8("AMORTİSÖR"));
        QVERIFY(Benzer(Renk(), Qt::blue));
        sayfalar.clear();
        for (int i = 0; i < 3; ++i) {
            Tus(Qt::Key_Left);
            sayfalar << reklam->sirasi;
        }
        QCOMPARE(sayfalar, (QList<int>{2, 1, 1}));
        QCOMPARE(IstenenSayfalar(), (QList<int>{0, 1, 2, 1, 0}));
        QVERIFY(reklam->isVisible());
    }

    void dugmelerleSayfalar() {
        Ac();
        reklam->Button2->click();
        QCOMPARE(reklam->Label2->text(), QStringLiteral("2 / 3"));
        Bekle();
        QCOMPARE(reklam->Label1->text(), QStringLiteral("Reklam 2"));
        reklam->Button1->click();
        Bekle();
        QCOMPARE(reklam->sirasi, 1);
        QCOMPARE(reklam->Label1->text(), QStringLiteral("Reklam 1"));
    }

    // While a page loads the arrows do nothing, just as the disabled buttons.
    void yuklenirkenOklarBekler() {
        Ac();
        // Holding index 1 keeps the window loading. The extra arrows are ignored, though sirasi
        // has already moved to 2 before the answer arrives.
        bekleyen = 1;
        QTest::keyClick(reklam.get(), Qt::Key_Right);
        QVERIFY(reklam->Yukleniyor());
        QTest::keyClick(reklam.get(), Qt::Key_Right);
        QTest::keyClick(reklam.get(), Qt::Key_Left);
        QCOMPARE(reklam->sirasi, 2);
        QVERIFY(reklam->isVisible());
        bekleyen = -1;
        Bekle();
        QCOMPARE(reklam->sirasi, 2);
        QCOMPARE(IstenenSayfalar(), (QList<int>{0, 1}));
        QCOMPARE(reklam->Label1->text(), QStringLiteral("Reklam 2"));
    }

    void kapanis_data() {
        QTest::addColumn<int>("sayfa"); // the page shown when the window is closed
        QTest::addColumn<QString>("nasil");
        QTest::addColumn<int>("sonuc");
        QTest::newRow("Escape") << 1 << "Escape" << int(QDialog::Rejected);
        QTest::newRow("any other key") << 1 << "A" << int(QDialog::Rejected);
        QTest::newRow("Enter") << 1 << "Enter" << int(QDialog::Rejected);
        QTest::newRow("Kapat") << 1 << "Kapat" << int(QDialog::Rejected);
        QTest::newRow("the picture of a link") << 1 << "resim" << int(QDialog::Accepted);
        QTest::newRow("the picture of a blank link") << 2 << "resim" << int(QDialog::Rejected);
    }
    // Page 1's link accepts the window when its picture is clicked; page 2's blank link rejects
    // it.
    void kapanis() {
        QFETCH(int, sayfa);
        QFETCH(QString, nasil);
        QFETCH(int, sonuc);
        Ac();
        if (sayfa == 2)
            Tus(Qt::Key_Right);
        if (nasil == u"Escape")
            QTest::keyClick(reklam.get(), Qt::Key_Escape);
        else if (nasil == u"A")
            QTest::keyClick(reklam->cxImage1, Qt::Key_A);
        else if (nasil == u"Enter")
            QTest::keyClick(reklam.get(), Qt::Key_Return);
        else if (nasil == u"Kapat")
            reklam->Button1xxx->click();
        else
            QTest::mouseClick(reklam->cxImage1, Qt::LeftButton);
        QVERIFY(!reklam->isVisible());
        QCOMPARE(reklam->result(), sonuc);
    }

    // A picture that does not decode leaves the previous one, under the new title and link.
    void cozulemeyenResim() {
        // The second picture is encoded as PNG instead of JPEG.
        reklamlar[1].Resim = Resim(Qt::green, "PNG");
        Ac();
        Tus(Qt::Key_Right);
        QCOMPARE(reklam->Label1->text(), QStringLiteral("Reklam 2"));
        QVERIFY(Benzer(Renk(), Qt::red));
        QCOMPARE(reklam->arama, QStringLiteral("  "));
        QCOMPARE(reklam->Label2->text(), QStringLiteral("2 / 3"));
        QVERIFY(kutular->shown().isEmpty());
    }

    // A page that cannot be fetched keeps the previous title, picture and link, silently.
    void getirilemeyenSayfa() {
        Ac();
        // The handler is replaced after the first page has loaded, so only later requests fail
        // with 500.
        sunucu->handle("AcilisREklamVer", [](const ScriptedServer::Seen &) {
            return ScriptedServer::error(500, "reklam yok");
        });
        Tus(Qt::Key_Right);
        QCOMPARE(reklam->sirasi, 2);
        QCOMPARE(reklam->Label1->text(), QStringLiteral("Reklam 1"));
        QCOMPARE(reklam->arama, QStringLiteral("#KAMPANYA#"));
        QVERIFY(Benzer(Renk(), Qt::red));
        QVERIFY(kutular->shown().isEmpty());
    }

    // Without a connection the count stays unknown, so there is no next page to try.
    void sayiBilinmezseIleriGidilmez() {
        // With the server gone, opening the window raises 12 boxes, the last one about the
        // connection. Afterwards neither Right nor Button2 moves past page 1 or adds a box.
        sunucu.reset();
        Ac();
        const qsizetype mesajlar = kutular->shown().size();
        QCOMPARE(mesajlar, 12);
        QCOMPARE(kutular->shown().last().text,
                 QString::fromUtf8("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"));
        QCOMPARE(reklam->adet, 0);
        QVERIFY(reklam->Label2->text().isEmpty());
        Tus(Qt::Key_Right);
        reklam->Button2->click();
        QCOMPARE(reklam->sirasi, 1);
        QCOMPARE(kutular->shown().size(), mesajlar);
    }
};

QTEST_MAIN(AcilisReklamTest)
#include "tst_acilisreklam.moc"
