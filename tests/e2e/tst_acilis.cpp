// The main window's start-up against the real server: the running text, the three banners
// and the tab badges as the server publishes and counts them, the opening advertisement with
// its pages and where a click on its picture leads, a customer without campaigns, and a start
// with nothing published.
#include "IstemciTestOrtami.h"
#include "TestSunucusu.h"

#include <BadgeTabWidget.h>
#include <BaglantiKontrol.h>
#include <DataGrid.h>
#include <GifAnimator.h>
#include <ImageBox.h>
#include <Marquee.h>
#include <SekmeSayfasi.h>
#include <TForm1.h>
#include <Tacilisreklam.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Keeps the demo stock at 120 items instead of the default 300.
TestSunucusu::Ayarlar sunucuAyarlari() {
    TestSunucusu::Ayarlar ayarlar;
    ayarlar.stokSayisi = 120;
    return ayarlar;
}

// The advertisement window has its page when the busy animation is gone.
bool SayfaHazir(QWidget *reklam) {
    return reklam->findChild<QLabel *>(u"gifstokara"_s)->isHidden()
           && !reklam->findChild<QLabel *>(u"Label2"_s)->text().isEmpty();
}

} // namespace

class AcilisE2eTest : public QObject {
    Q_OBJECT

    IstemciTestOrtami ortam;
    // One server for the whole class, started in initTestCase. All tests share its database, so
    // the test that empties it runs last.
    TestSunucusu m_sunucu{sunucuAyarlari()};
    std::unique_ptr<TForm1> form;

    // Logs in as `kullanici`; a representative chooses the first customer.
    bool GirisYap(const QString &kullanici) {
        // The client's computer ID is made to read as the one registered for this user.
        ortam.bilgisayarOl(TestSunucusu::bilgisayarId(kullanici));
        // The login step is set up before FormCreate, which performs the login with password 1234.
        ModalAdim(u"girisform"_s,
                  [kullanici](QWidget *giris) { GirisYaz(giris, kullanici, u"1234"_s); });
        const bool girdi = form->FormCreate();
        form->resize(1366, 768);
        form->show();
        return girdi;
    }

    bool BaslangicBitsin() {
        // True once the start-up job ends within 20 s.
        return QTest::qWaitFor([this] { return !form->BaslangicSuruyor(); }, 20000);
    }

    template <class T> T *Bul(const char *ad) const {
        return form->findChild<T *>(QLatin1String(ad));
    }

    SekmeSayfasi *Sayfa(const char *ad) const { return Bul<SekmeSayfasi>(ad); }
    BadgeTabWidget *Sekmeler() const { return Bul<BadgeTabWidget>("sPageControl1"); }

    void Calistir(const QString &sorgu) {
        QSqlQuery q(m_sunucu.veritabani());
        QVERIFY2(q.exec(sorgu), qPrintable(q.lastError().text()));
    }

    QStringList Mesajlar() const { return ortam.kutular->shownTexts(); }

private Q_SLOTS:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // The connection wait is given a function that returns at once, so no test sleeps for it.
        setBaglantiBeklemesi([](std::chrono::milliseconds) {});
        if (IstemciTestOrtami::hamBilgisayarId().isEmpty())
            QSKIP("this machine has no computer ID to stand for a registered one");
        // baslat() has already reported the failure or skip to Qt Test.
        if (!m_sunucu.baslat())
            return;
        IstemciTestOrtami::sunucuyaBagla(m_sunucu);
    }

    void init() {
        // Each test starts from a reset environment and a new main window.
        ortam.sifirla();
        form = std::make_unique<TForm1>();
    }

    // Pages finish their loads and the start-up job its calls before the window goes.
    void cleanup() {
        // Any shown QLabel whose name starts with "gif" counts as a page still loading.
        const auto mesgulMu = [this] {
            const auto animasyonlar = form->findChildren<QLabel *>();
            return std::any_of(animasyonlar.begin(), animasyonlar.end(), [](const QLabel *a) {
                return a->objectName().startsWith(u"gif"_s) && !a->isHidden();
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(!mesgulMu() && !form->BaslangicSuruyor(), 20000);
        // Pending modal steps are cancelled before the window is destroyed, so none carries over
        // into the next test.
        ModalAdimlariIptal();
        form.reset();
    }

    void yayinlananlarGelir() {
        QString reklamBasligi;
        QString reklamSayfasi;
        // The advertisement's title and page counter are read while its window is still open.
        ReklamiKapat([&](QWidget *reklam) {
            QVERIFY(QTest::qWaitFor([reklam] { return SayfaHazir(reklam); }, 20000));
            reklamBasligi = reklam->findChild<QLabel *>(u"Label1"_s)->text();
            reklamSayfasi = reklam->findChild<QLabel *>(u"Label2"_s)->text();
        });
        QVERIFY(GirisYap(u"BAYI"_s));
        QVERIFY(BaslangicBitsin());
        // The advertisement handler may run after start-up ends, so this waits for it.
        QTRY_VERIFY(!reklamBasligi.isEmpty());

        // The running text as the server keeps it, formatting tags and all.
        auto *kayanyazi = Bul<Marquee>("kayanyazi");
        // The whole setting text is one item, and the text must equal the AYAR row.
        QCOMPARE(kayanyazi->itemCount(), 1);
        QSqlQuery ayar(m_sunucu.veritabani());
        QVERIFY(ayar.exec(u"SELECT DEGER FROM AYAR WHERE ANAHTAR = 'KAYANYAZI'"_s) && ayar.next());
        QCOMPARE(kayanyazi->itemText(0), ayar.value(0).toString());
        QVERIFY(kayanyazi->isActive());
        // The animated main banner, the strip under the header as high as its picture, the
        // picture strip above the running text.
        auto *anaBanner = Bul<GifAnimator>("RxGIFAnimator1");
        // The demo main banner is 409×100 and has more than one frame.
        QCOMPARE(anaBanner->pictureSize(), QSize(409, 100));
        QVERIFY(anaBanner->frameCount() > 1);
        auto *ustBanner = Bul<GifAnimator>("RxGIFAnimator2");
        QVERIFY(ustBanner->hasPicture());
        QCOMPARE(ustBanner->height(), ustBanner->pictureSize().height());
        auto *serit = Bul<Marquee>("RealTimeMarquee1");
        QVERIFY(serit->isVisible());
        QVERIFY(serit->isActive());
        // Panel5 is the strip's height plus 40. With nothing published it is 40 alone, as the last
        // test checks.
        QCOMPARE(Bul<QWidget>("Panel5")->height(), serit->height() + 40);

        // The badges, as the database counts them.
        const int carino = form->sbilgi.CARINO;
        // Badges read "count=title"; for example, 3 rows in SEPET give "3=Sepet".
        const int sepet = m_sunucu.sayi(u"SELECT COUNT(*) FROM SEPET WHERE CARINO = ?"_s, {carino});
        const int yeni = m_sunucu.sayi(u"SELECT COUNT(*) FROM STOK WHERE YENI = 1 AND AKTIF = 1"_s);
        const int reklamlar =
            m_sunucu.sayi(u"SELECT COUNT(*) FROM DUYURU WHERE TUR = 2 AND AKTIF = 1"_s);
        QCOMPARE(Sayfa("ssepet")->Yazi(), u"%1=Sepet"_s.arg(sepet));
        QCOMPARE(Sayfa("syeniler")->Yazi(), u"%1=Yeni Stoklar"_s.arg(yeni));
        QVERIFY(Sayfa("skampanyali")->Yazi().endsWith(u"=Kampanyalı"_s));
        QVERIFY(Sayfa("sTabbakiyeler")->Yazi().endsWith(u"=Bakiyeler"_s));
        // _acilisadet equals the number of active advertisements (TUR = 2).
        QCOMPARE(form->_acilisadet, reklamlar);
        // The announcements' badge counts the announcements the page lists, not the
        // advertisements.
        const QString duyuruRozeti = Sayfa("sTabSheetduyuru")->Yazi();

        // The first advertisement came once, on its first page.
        QSqlQuery ilk(m_sunucu.veritabani());
        // The first row in this order is the advertisement expected on screen first.
        QVERIFY(ilk.exec(u"SELECT BASLIK FROM DUYURU WHERE TUR = 2 AND AKTIF = 1 "
                         "ORDER BY SIRA, SIRANO"_s)
                && ilk.next());
        QCOMPARE(reklamBasligi, ilk.value(0).toString());
        // For example, with 3 advertisements the counter reads "1 / 3".
        QCOMPARE(reklamSayfasi, u"1 / %1"_s.arg(reklamlar));
        QVERIFY(form->_acilisgoruldu);
        QCOMPARE(Sekmeler()->currentWidget(), Sayfa("sstoklistesi"));

        Sekmeler()->setCurrentWidget(Sayfa("sTabSheetduyuru"));
        QTRY_VERIFY_WITH_TIMEOUT(!Sayfa("sTabSheetduyuru")->Yukleniyor(), 20000);
        const int listelenen = Bul<DataGrid>("cxGridduyuru")->recordCount();
        // Shows that the badge is not just the advertisement count.
        QVERIFY(listelenen != reklamlar);
        QCOMPARE(duyuruRozeti, u"%1=Duyurular"_s.arg(listelenen));
        QCOMPARE(Mesajlar(), QStringList());
    }

    void reklamTiklamasi_data() {
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<QString>("arama"); // the link of the advertisement clicked
        QTest::addColumn<QString>("sayfa"); // the page in front afterwards
        QTest::newRow("to the campaign page") << "BAYI"
                                              << "#KAMPANYA#"
                                              << "skampanyali";
        QTest::newRow("a search") << "BAYI" << QString::fromUtf8("AMORTİSÖR") << "sstoklistesi";
        QTest::newRow("no link: nothing") << "BAYI"
                                          << ""
                                          << "sstoklistesi";
        QTest::newRow("no campaigns for this customer") << "KAMPANYASIZ"
                                                        << "#KAMPANYA#"
                                                        << "sstoklistesi";
    }
    void reklamTiklamasi() {
        QFETCH(QString, kullanici);
        QFETCH(QString, arama);
        QFETCH(QString, sayfa);
        QString tiklanan = u"-"_s;
        ModalAdim(
            u"acilisreklam"_s,
            [&](QWidget *pencere) {
                // Pages forward to the advertisement with that link, then clicks its picture.
                auto *reklam = qobject_cast<Tacilisreklam *>(pencere);
                // Steps right until the link matches or the last page is reached, waiting for each
                // page to load.
                while (reklam->arama != arama && reklam->sirasi < reklam->adet) {
                    QTest::keyClick(reklam, Qt::Key_Right);
                    QVERIFY(QTest::qWaitFor([reklam] { return !reklam->Yukleniyor(); }, 20000));
                }
                // The link actually clicked is recorded. If no page matched, tiklanan differs from
                // arama and the comparison below fails.
                tiklanan = reklam->arama;
                QTest::mouseClick(reklam->cxImage1, Qt::LeftButton);
            },
            SayfaHazir);
        QVERIFY(GirisYap(kullanici));
        QVERIFY(BaslangicBitsin());
        QTRY_COMPARE(tiklanan, arama);
        // Passes when the advertisement window is gone or hidden.
        QTRY_VERIFY(!Bul<QWidget>("acilisreklam") || !Bul<QWidget>("acilisreklam")->isVisible());
        QTRY_COMPARE(Sekmeler()->currentWidget(), Sayfa(sayfa.toLatin1().constData()));
        auto *araedit = Bul<QLineEdit>("araedit");
        // BAYI with the campaign link gets a loaded campaign list. BAYI with a search link gets
        // that search in araedit and results in the grid. The other cases, the customer without
        // campaigns and the empty link, leave the search box empty.
        if (arama == u"#KAMPANYA#" && kullanici == u"BAYI") {
            QTRY_VERIFY(Bul<QLabel>("gifkampanyali")->isHidden());
            QVERIFY(Bul<DataGrid>("cxkampanyali")->recordCount() > 0);
        } else if (!arama.isEmpty() && sayfa == u"sstoklistesi" && kullanici == u"BAYI") {
            QCOMPARE(araedit->text(), arama);
            QTRY_VERIFY(araedit->isEnabled());
            QVERIFY(Bul<DataGrid>("cxGrid1")->recordCount() > 0);
        } else {
            QVERIFY(araedit->text().isEmpty());
        }
        QCOMPARE(Mesajlar(), QStringList());
    }

    // The last test: it takes everything published off the server.
    void yayinYoksaSadeBaslar() {
        // An all-space running text must count as none, so the marquee below has 0 items.
        Calistir(u"UPDATE DUYURU SET AKTIF = 0"_s);
        Calistir(u"DELETE FROM BANNER"_s);
        Calistir(u"UPDATE AYAR SET DEGER = '   ' WHERE ANAHTAR = 'KAYANYAZI'"_s);
        bool reklamGeldi = false;
        ModalAdim(u"acilisreklam"_s, [&](QWidget *reklam) {
            reklamGeldi = true;
            static_cast<QDialog *>(reklam)->reject();
        });
        QVERIFY(GirisYap(u"BAYI"_s));
        QVERIFY(BaslangicBitsin());
        // A short pause, so an advertisement that arrived late would still be seen.
        QTest::qWait(100);
        QVERIFY(!reklamGeldi);
        QCOMPARE(form->_acilisadet, 0);
        QCOMPARE(Sayfa("sTabSheetduyuru")->Yazi(), u"0=Duyurular"_s);
        QCOMPARE(Bul<Marquee>("kayanyazi")->itemCount(), 0);
        QVERIFY(!Bul<GifAnimator>("RxGIFAnimator1")->hasPicture());
        QCOMPARE(Bul<GifAnimator>("RxGIFAnimator2")->height(), 0);
        QVERIFY(!Bul<Marquee>("RealTimeMarquee1")->isVisible());
        QCOMPARE(Bul<QWidget>("Panel5")->height(), 40);
        QCOMPARE(Mesajlar(), QStringList());
    }
};

QTEST_MAIN(AcilisE2eTest)
#include "tst_acilis.moc"
