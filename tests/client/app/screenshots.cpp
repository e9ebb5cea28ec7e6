// Grabs the login, the main window of a dealer (with the opening advertisement, the new,
// campaign and announcements pages) and of a sales representative, the customer console and
// the update window to PNG files, to look at them by eye:
//   QT_QPA_PLATFORM=offscreen app_screenshots   (files in /tmp/varnel-ekran)
#include "IstemciTestOrtami.h"

#include <BadgeTabWidget.h>
#include <DataGrid.h>
#include <FirmaKimligi.h>
#include <IstemciAyarlari.h>
#include <StilUygula.h>
#include <TForm1.h>
#include <Tdosyaindir.h>
#include <TestSunucusu.h>
#include <Tformistekyeni.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

namespace {
// Every grab goes to this fixed folder, which initTestCase creates.
const QString klasor = QStringLiteral("/tmp/varnel-ekran");

// The result of save is not checked, so a grab that cannot be written is lost silently.
void kaydet(QWidget *pencere, const char *ad) {
    QTest::qWait(50);
    pencere->grab().save(klasor + u'/' + QLatin1String(ad) + QStringLiteral(".png"));
}
} // namespace

// The environment and server are shared by all slots, but each slot that logs in builds its own
// TForm1 on the stack. Each one sets the computer alias and registers its ModalAdim steps before
// FormCreate opens the windows they handle.
class EkranGoruntuleri : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void giris();
    void bayi();
    void vitrinSayfalari();
    void arama();
    void temsilci();
    void indirme();
    void istekFormu();

private:
    void anaPencere(const char *kullanici, const char *dosya);

    IstemciTestOrtami ortam;
    TestSunucusu sunucu;
};

void EkranGoruntuleri::initTestCase() {
    QDir().mkpath(klasor);
    QVERIFY(StilUygula(*qobject_cast<QApplication *>(QCoreApplication::instance())));
    // The Turkish locale becomes the default, so numbers and dates in the grabs use Turkish
    // formatting.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    if (IstemciTestOrtami::hamBilgisayarId().isEmpty())
        QSKIP("this machine has no computer ID");
    // A server that fails to start returns without a failure and without connecting, and the later
    // slots still run.
    if (!sunucu.baslat())
        return;
    IstemciTestOrtami::sunucuyaBagla(sunucu);
}

// The login window is grabbed empty and filled, then closed instead of submitted. FormCreate's
// result is therefore not checked, and bitti only proves the step ran.
void EkranGoruntuleri::giris() {
    ortam.bilgisayarOl(TestSunucusu::bilgisayarId(QStringLiteral("BAYI")));
    bool bitti = false;
    ModalAdim(QStringLiteral("girisform"), [&](QWidget *giris) {
        kaydet(giris, "giris-bos");
        QTest::keyClicks(giris->findChild<QLineEdit *>(QStringLiteral("adi")),
                         QStringLiteral("bayi"));
        QTest::keyClicks(giris->findChild<QLineEdit *>(QStringLiteral("sifre")),
                         QStringLiteral("1234"));
        kaydet(giris, "giris-dolu");
        giris->close();
        bitti = true;
    });
    TForm1 form;
    form.FormCreate();
    QVERIFY(bitti);
}

// Used by bayi and temsilci. The console step resizes the console to 1300 × 720, lists the
// customers, focuses row 2 and grabs it, then KonsoldaSec lists again and picks that row. It runs
// only if a console opens for that user.
void EkranGoruntuleri::anaPencere(const char *kullanici, const char *dosya) {
    ortam.bilgisayarOl(TestSunucusu::bilgisayarId(QLatin1String(kullanici)));
    ModalAdim(QStringLiteral("girisform"), [=](QWidget *giris) {
        GirisYaz(giris, QLatin1String(kullanici), QStringLiteral("1234"));
    });
    ModalAdim(QStringLiteral("seccari"), [](QWidget *konsol) {
        konsol->resize(1300, 720);
        konsol->findChild<QAbstractButton *>(QStringLiteral("sBitBtn2"))->click();
        konsol->findChild<DataGrid *>(QStringLiteral("cxGrid1"))->setFocusedRow(2);
        kaydet(konsol, "konsol");
        KonsoldaSec(konsol, 2);
    });
    ReklamiKapat();
    TForm1 form;
    QVERIFY(form.FormCreate());
    form.resize(1366, 768);
    form.show();
    // QTRY_VERIFY polls until its default timeout, so a slow startup fails the slot instead of
    // grabbing a half-built window.
    QTRY_VERIFY(!form.BaslangicSuruyor());
    QTest::qWait(300); // the marquee moves a little
    kaydet(&form, dosya);
}

void EkranGoruntuleri::bayi() {
    anaPencere("BAYI", "ana-bayi");
}

// The opening advertisement on its second page, then the pages it leads to.
void EkranGoruntuleri::vitrinSayfalari() {
    // Same login as anaPencere, but the advertisement gets its own step, with hazir passed to
    // ModalAdim as a readiness check. The check requires the loading label gifstokara to be hidden
    // and Label2 to have text.
    ortam.bilgisayarOl(TestSunucusu::bilgisayarId(QStringLiteral("BAYI")));
    ModalAdim(QStringLiteral("girisform"), [](QWidget *giris) {
        GirisYaz(giris, QStringLiteral("BAYI"), QStringLiteral("1234"));
    });
    const auto hazir = [](QWidget *reklam) {
        return !reklam->findChild<QLabel *>(QStringLiteral("gifstokara"))->isVisible()
               && !reklam->findChild<QLabel *>(QStringLiteral("Label2"))->text().isEmpty();
    };
    ModalAdim(
        QStringLiteral("acilisreklam"),
        [hazir](QWidget *reklam) {
            kaydet(reklam, "acilis-reklam");
            // Right moves to the second page; hazir is polled again, because that page loads anew.
            QTest::keyClick(reklam, Qt::Key_Right);
            QTRY_VERIFY(hazir(reklam));
            kaydet(reklam, "acilis-reklam-2");
            reklam->findChild<QAbstractButton *>(QStringLiteral("Button1xxx"))->click();
        },
        hazir);
    TForm1 form;
    QVERIFY(form.FormCreate());
    form.resize(1366, 768);
    form.show();
    QTRY_VERIFY(!form.BaslangicSuruyor());
    auto *sekmeler = form.findChild<BadgeTabWidget *>(QStringLiteral("sPageControl1"));
    // Each page is paired with its loading animation label, and the grab waits until that label is
    // hidden.
    const std::pair<const char *, const char *> sayfalar[] = {{"syeniler", "gifyeniler"},
                                                              {"skampanyali", "gifkampanyali"},
                                                              {"sTabSheetduyuru", "gifduyuru"}};
    for (const auto &[sayfa, animasyon] : sayfalar) {
        sekmeler->setCurrentWidget(form.findChild<QWidget *>(QLatin1String(sayfa)));
        QTest::qWait(100);
        QTRY_VERIFY(form.findChild<QLabel *>(QLatin1String(animasyon))->isHidden());
        kaydet(&form, (std::string("ana-") + sayfa).c_str());
    }
}

void EkranGoruntuleri::arama() {
    ortam.bilgisayarOl(TestSunucusu::bilgisayarId(QStringLiteral("BAYI")));
    ModalAdim(QStringLiteral("girisform"), [](QWidget *giris) {
        GirisYaz(giris, QStringLiteral("BAYI"), QStringLiteral("1234"));
    });
    ReklamiKapat();
    TForm1 form;
    QVERIFY(form.FormCreate());
    form.resize(1366, 768);
    form.show();
    auto *araedit = form.findChild<QLineEdit *>(QStringLiteral("araedit"));
    QTest::keyClicks(araedit, QStringLiteral("fren"));
    QTest::keyClick(araedit, Qt::Key_Return);
    // The search counts as finished once cxGrid1 holds at least one record.
    QTRY_VERIFY(form.findChild<DataGrid *>(QStringLiteral("cxGrid1"))->recordCount() > 0);
    kaydet(&form, "ana-arama");

    auto *sekmeler = form.findChild<BadgeTabWidget *>(QStringLiteral("sPageControl1"));
    // The third tab, reached by index rather than by name.
    sekmeler->setCurrentIndex(2);
    QTest::qWait(100);
    QTRY_VERIFY(form.findChild<QLabel *>(QStringLiteral("gifoncekiler"))->isHidden());
    kaydet(&form, "ana-onceki");
}

void EkranGoruntuleri::temsilci() {
    anaPencere("TEMSILCI", "ana-temsilci");
}

void EkranGoruntuleri::indirme() {
    // The download window is built with no parent and a second argument of 2. Its label and bar
    // are set by hand to look half done: IlerlemeYazisi for 1 MiB of 2 MiB and the bar at 50 of
    // 100.
    auto pencere = Tdosyaindir::Yeni(nullptr, 2);
    pencere->findChild<QLabel *>(QStringLiteral("bilgi"))
        ->setText(Tdosyaindir::IlerlemeYazisi(1024 * 1024, 2 * 1024 * 1024));
    auto *cubuk = pencere->findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
    cubuk->setRange(0, 100);
    cubuk->setValue(50);
    kaydet(pencere.get(), "indirme");
}

// Offscreen the form goes to the system browser; under a display (xvfb-run) it shows in the
// embedded one.
void EkranGoruntuleri::istekFormu() {
    auto pencere = Tformistekyeni::Ac(nullptr);
    pencere->setWindowTitle(FirmaKimligi::Oku().ad + QString::fromUtf8(" B2B İstek Formu"));
    // The URL carries the computer ID of the user "YENI", and the 3-second wait gives the page
    // time to load before the grab.
    pencere->Git(QUrl(WebAdresi() + QStringLiteral("formmailgonder.aspx?carino=0&kullanici= &id=")
                      + TestSunucusu::bilgisayarId(QStringLiteral("YENI"))));
    pencere->show();
    QTest::qWait(3000);
    kaydet(pencere.get(), "istek-formu");
}

QTEST_MAIN(EkranGoruntuleri)
#include "screenshots.moc"
