// Not a test: every page of the main window and every window a representative with price
// rights opens from it, in the firm's look over the demo data with seven-digit amounts, the
// main window as large as the screen, grabbed into PNG files for a look by eye:
//   QT_QPA_PLATFORM=offscreen:configfile=ekran.json LANG=tr_TR.UTF-8 GORUNTU_KLASORU=...
//   app_pencereler
// with ekran.json {"screens":[{"name":"e","x":0,"y":0,"width":1600,"height":900,
// "logicalDpi":96}]} (1280 × 800 likewise); the default folder is the temporary one.
#include "EkranGoruntusu.h"
#include "IstemciTestOrtami.h"
#include "ModalIzleyici.h"

#include <BakiyelerSayfasi.h>
#include <DataGrid.h>
#include <DataTable.h>
#include <FileDialog.h>
#include <GridExcelExport.h>
#include <MesajGoster.h>
#include <OncekiSiparislerSayfasi.h>
#include <QtCevirileri.h>
#include <SepetSayfasi.h>
#include <StilUygula.h>
#include <StokListesiSayfasi.h>
#include <TForm1.h>
#include <Tbakiyesiparisler.h>
#include <TestSunucusu.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

// One environment, one server with 150 stock items and one main window serve the whole run. The
// window lives from initTestCase to cleanupTestCase, and QTest runs the slots in declaration
// order, so each slot starts where the previous one left the window.
class Pencereler : public QObject {
    Q_OBJECT

    IstemciTestOrtami ortam;
    // ortam is declared before sunucu and form, so XDG_DATA_HOME already points at its temporary
    // folder when they are built.
    TestSunucusu sunucu{TestSunucusu::Ayarlar{.stokSayisi = 150}};
    std::unique_ptr<TForm1> form;

    // With no name this is the first child of type T; with a name, the child of that type with
    // that object name; nullptr when none exists.
    template <class T> T *Bul(const char *ad = nullptr) const {
        return ad ? form->findChild<T *>(QLatin1String(ad)) : form->findChild<T *>();
    }

    // The 150 ms wait lets pending events run before the grab.
    void Kaydet(QWidget &w, const QString &ad) {
        QTest::qWait(150);
        GoruntuKaydet(w, ad);
    }

    void Sayfa(SekmeSayfasi *sayfa, const char *ad) {
        SayfaAc(*form, sayfa);
        Kaydet(*form, QString::fromLatin1(ad));
    }

    // Grabs each window `ac` opens modally (after `hazirla`, if given) and closes it.
    void Pencere(const std::function<void()> &ac, const char *ad,
                 const std::function<void(QWidget &)> &hazirla = {}) {
        // The watcher lives only until Pencere returns, so only windows opened by ac are grabbed.
        // Each file is named after ad and the window's object name, for example "onay-" followed
        // by that name. Rejecting a dialog ends its modal loop so ac can return; a window that is
        // not a QDialog is not closed here.
        ModalIzleyici izleyici([&](QWidget &w) {
            QTest::qWait(100);
            if (hazirla)
                hazirla(w);
            Kaydet(w, QString::fromLatin1(ad) + u'-' + w.objectName());
            if (auto *dialog = qobject_cast<QDialog *>(&w))
                dialog->reject();
        });
        ac();
    }

private Q_SLOTS:
    // Style and translations come first. The run is skipped without a raw ID, and the amounts are
    // scaled before the client is pointed at the server. The environment is reset before the
    // window is built. The alias and the login, console and advertisement steps are all in place
    // before FormCreate opens those windows.
    void initTestCase() {
        QVERIFY(StilUygula(*qApp));
        QtCevirileriniYukle(*qApp);
        if (IstemciTestOrtami::hamBilgisayarId().isEmpty())
            QSKIP("this machine has no computer ID to stand for a registered one");
        QVERIFY(sunucu.baslat());
        QVERIFY(TutarlariBuyut(sunucu));
        IstemciTestOrtami::sunucuyaBagla(sunucu);
        ortam.sifirla();
        form = std::make_unique<TForm1>();
        ortam.bilgisayarOl(TestSunucusu::bilgisayarId(u"YETKILI"_s));
        // The console picks the customer linked to the user BAYI, while the login is YETKILI's.
        const int carino = sunucu.sayi(u"SELECT CARINO FROM KULLANICI WHERE ADI = 'BAYI'"_s);
        ModalAdim(u"girisform"_s, [](QWidget *giris) { GirisYaz(giris, u"YETKILI"_s, u"1234"_s); });
        ModalAdim(u"seccari"_s, [carino](QWidget *konsol) { KonsoldaCariSec(konsol, carino); });
        ReklamiKapat();
        QVERIFY(form->FormCreate());
        form->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        form->show();
        // Startup is given up to 20 seconds to finish.
        QVERIFY(QTest::qWaitFor([this] { return !form->BaslangicSuruyor(); }, 20000));
    }

    void cleanupTestCase() { form.reset(); }

    // The stock page is grabbed after a "FREN" search has finished, then each named page in turn,
    // with file names such as "sayfa-ssepet".
    void sayfalar() {
        auto *stok = Bul<StokListesiSayfasi>();
        Bul<QLineEdit>("araedit")->setText(u"FREN"_s);
        stok->SpeedButton2Click();
        QVERIFY(QTest::qWaitFor([stok] { return !stok->AramaSuruyor(); }, 20000));
        Kaydet(*form, u"sayfa-stok"_s);
        for (const char *ad : {"ssepet", "sonceki", "sccariekstre", "syeniler", "skampanyali",
                               "sTabSheetduyuru", "sTabbakiyeler"})
            Sayfa(Bul<SekmeSayfasi>(ad), (std::string("sayfa-") + ad).c_str());
    }

    void pencereler() {
        auto *sepet = Bul<SepetSayfasi>();
        auto *onceki = Bul<OncekiSiparislerSayfasi>();
        auto *stok = Bul<StokListesiSayfasi>();
        SayfaAc(*form, sepet);
        Pencere(
            [sepet] {
                sepet->Button4Click();
                sepet->Button1Click();
            },
            "onay",
            [](QWidget &w) {
                w.findChild<QPlainTextEdit *>(u"aciklamagir"_s)
                    ->setPlainText(u"Öğleden sonra teslim edilirse iyi olur."_s);
            });
        // Makes the BARKOD cell of the first basket row current, so Deitir1Click acts on that row.
        sepet->cxGrid2->setCurrentIndex(
            sepet->cxGrid2->model()->index(0, sepet->cxGrid2->columnOfField(u"BARKOD")));
        Pencere([sepet] { sepet->Deitir1Click(); }, "satir");
        SayfaAc(*form, onceki);
        Pencere([onceki] { onceki->S1Click(); }, "ayrinti");
        Pencere([onceki] { onceki->SipariBakiyeleriniz1Click(); }, "bakiyeler");
        Pencere([onceki] { onceki->T1Click(); }, "hareketler");
        Pencere([this] { EkstreBelgesiAc(*form, u"Fatura"_s); }, "fatura");
        Pencere([this] { EkstreBelgesiAc(*form, u"Tahsilat"_s); }, "tahsilat");
        // The first stock row is focused before its page is shown, so the stock movements action
        // has a row to work on.
        stok->cxGrid1->setFocusedRow(0);
        SayfaAc(*form, stok);
        Pencere([stok] { stok->StokHareketleri1->trigger(); }, "stokhareket");
        auto *bakiyeler = Bul<BakiyelerSayfasi>();
        SayfaAc(*form, bakiyeler);
        // Queues a Yes for the next scripted message box, for a box B2Click may show.
        ortam.kutular->answerNext(mrYes);
        Pencere([bakiyeler] { bakiyeler->benimbakiyesiparisler->B2Click(); }, "bakiye");
        Pencere([bakiyeler] { bakiyeler->benimbakiyesiparisler->F1Click(); }, "fiyat");
        // When the console opens, its customers are listed before the grab; other windows are
        // grabbed as they open.
        Pencere([this] { Bul<QAbstractButton>("musteritus")->click(); }, "konsol",
                [](QWidget &w) {
                    if (w.objectName() == u"seccari")
                        w.findChild<QAbstractButton *>(u"sBitBtn2"_s)->click();
                });
        // Action R1 opens the same window twice. Each time the start date goes two years back, the
        // tab named sayfa is made current and Button1 is pressed before the grab; the name also
        // prefixes the file.
        for (const char *sayfa : {"tabsiparis", "tabstok"})
            Pencere([this] { Bul<QAction>("R1")->trigger(); }, sayfa,
                    [sayfa](QWidget &w) {
                        w.findChild<QDateEdit *>(u"tarih1"_s)
                            ->setDate(QDate::currentDate().addYears(-2));
                        w.findChild<QTabWidget *>(u"PageControl1"_s)
                            ->setCurrentWidget(w.findChild<QWidget *>(QLatin1String(sayfa)));
                        w.findChild<QAbstractButton *>(u"Button1"_s)->click();
                    });
        Pencere([this] { Bul<QAction>("M1")->trigger(); }, "mail");
        Pencere([this] { Bul<QAction>("N4")->trigger(); }, "sifre");
    }

    // The platform's own windows: a message box and the save dialog, in Turkish.
    void kutular() {
        // Dropping the scripted boxes makes MesajGoster show the platform's own box. This slot
        // runs last, so nothing after it needs them.
        ortam.kutular.reset();
        Pencere(
            [] {
                MesajGoster(u"Satırı silmek istiyor musunuz "_s, MsgDlgType::Confirmation,
                            {MsgDlgBtn::Yes, MsgDlgBtn::No}, 0, MsgDlgBtn::No);
            },
            "kutu");
        Pencere(
            [this] {
                FileDialog::current().getSaveFileName(form.get(), GridExcelExport::dialogFilter());
            },
            "kaydet");
    }
};

QTEST_MAIN(Pencereler)
#include "pencereler.moc"
