// Every window the main window opens, in the firm's look, against the real server: each
// label, radio button, check box and group title stands out from what is behind it by a
// contrast of at least 4.5 : 1. The dialogs are the main window's children, so a rule of the
// main window's style that reaches past its own widgets shows here.
#include "IstemciTestOrtami.h"
#include "ModalIzleyici.h"
#include "Okunurluk.h"

#include <BadgeTabWidget.h>
#include <BakiyelerSayfasi.h>
#include <DataGrid.h>
#include <DataTable.h>
#include <OncekiSiparislerSayfasi.h>
#include <SepetSayfasi.h>
#include <StilUygula.h>
#include <StokListesiSayfasi.h>
#include <TForm1.h>
#include <Tbakiyesiparisler.h>
#include <TestSunucusu.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The windows a step opened, each with the texts that could not be read in it.
struct Denetim {
    QStringList pencereler;
    QStringList okunmayanlar;
};

} // namespace

class OkunurlukTest : public QObject {
    Q_OBJECT

    IstemciTestOrtami ortam;
    TestSunucusu sunucu{TestSunucusu::Ayarlar{.stokSayisi = 60}};
    std::unique_ptr<TForm1> form;
    QStringList girisPencereleri;
    QStringList girisOkunmayanlari;

    template <class T> T *Bul(const char *ad = nullptr) const {
        return ad ? form->findChild<T *>(QLatin1String(ad)) : form->findChild<T *>();
    }

    void Bekle(const std::function<bool()> &bitti) {
        QVERIFY(QTest::qWaitFor(bitti, 20000));
        QTest::qWait(50);
    }

    // Records a window that came, with the texts in it that cannot be read, and closes it.
    static void Denetle(QWidget &w, Denetim &d) {
        d.pencereler << w.objectName();
        for (const QString &yazi : Okunurluk::OkunmayanYazilar(w))
            d.okunmayanlar << w.objectName() + u": "_s + yazi;
        if (auto *dialog = qobject_cast<QDialog *>(&w))
            dialog->reject();
    }

    // Runs `ac` and checks every window it opens modally. `hazirla` acts on each first: it may
    // open the windows that one opens, which it checks likewise.
    Denetim Ac(const std::function<void()> &ac,
               const std::function<void(QWidget &, Denetim &)> &hazirla = {}) {
        Denetim d;
        ModalIzleyici izleyici([&](QWidget &w) {
            QTest::qWait(100); // the window's own loads and layout
            if (hazirla)
                hazirla(w, d);
            Denetle(w, d);
        });
        ac();
        return d;
    }

    // The customer whose orders, statement and balances the demo fills: the dealer's.
    int BayininCarisi() {
        return sunucu.sayi(u"SELECT CARINO FROM KULLANICI WHERE ADI = 'BAYI'"_s);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(StilUygula(*qApp));
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        if (IstemciTestOrtami::hamBilgisayarId().isEmpty())
            QSKIP("this machine has no computer ID to stand for a registered one");
        if (!sunucu.baslat())
            return;
        IstemciTestOrtami::sunucuyaBagla(sunucu);
        ortam.sifirla();
        form = std::make_unique<TForm1>();

        // A representative with price rights, working for the dealer's customer: every
        // window of the main window is within reach.
        ortam.bilgisayarOl(TestSunucusu::bilgisayarId(u"YETKILI"_s));
        const int carino = BayininCarisi();
        ModalIzleyici izleyici([&](QWidget &w) {
            QTest::qWait(100);
            girisPencereleri << w.objectName();
            girisOkunmayanlari << Okunurluk::OkunmayanYazilar(w);
            if (w.objectName() == u"girisform")
                GirisYaz(&w, u"YETKILI"_s, u"1234"_s);
            else if (w.objectName() == u"seccari")
                KonsoldaCariSec(&w, carino);
            else if (auto *dialog = qobject_cast<QDialog *>(&w))
                dialog->reject();
        });
        QVERIFY(form->FormCreate());
        form->resize(1600, 900);
        form->show();
        QVERIFY(QTest::qWaitFor([this] { return !form->BaslangicSuruyor(); }, 20000));
        QCOMPARE(form->sbilgi.CARINO, carino);
    }

    void cleanupTestCase() { form.reset(); }

    void girisVeAcilis() {
        QCOMPARE(girisPencereleri, QStringList({u"girisform"_s, u"seccari"_s, u"acilisreklam"_s}));
        QCOMPARE(girisOkunmayanlari, QStringList());
    }

    void anaPencere() { QCOMPARE(Okunurluk::OkunmayanYazilar(*form), QStringList()); }

    void pencereler_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QStringList>("pencereler");
        const auto satir = [](const char *ad, QStringList pencereler) {
            QTest::newRow(ad) << QString::fromUtf8(ad) << pencereler;
        };
        satir("sipariş onayı", {u"ONAYSIP"_s});
        satir("sepet satırı", {u"stokayarinti"_s});
        satir("sipariş ayrıntısı", {u"ayrinti_siparis"_s});
        satir("sipariş bakiyeleri", {u"bakiyesiparisler"_s});
        satir("tüm siparişler", {u"tumsiparisler"_s});
        satir("stok hareketleri", {u"hareket_stok"_s});
        satir("fatura", {u"ayrinti_fatura"_s});
        satir("tahsilat", {u"ayrinti_tahsilat"_s});
        satir("bakiye değiştir", {u"bakiyedegistir"_s});
        satir("fiyat değiştir", {u"fiyatdegistir"_s});
        satir("başka cari seç", {u"tarihsec"_s, u"seccari"_s});
        satir("raporlar", {u"raporform"_s});
        satir("mail", {u"mailform"_s});
        satir("şifre isteği", {u"kullanicikayit"_s});
    }
    void pencereler() {
        QFETCH(QString, ad);
        QFETCH(QStringList, pencereler);
        const std::function<void()> ac = Acici(ad);
        QVERIFY(ac);
        // The console lists its customers and asks for a date for a customer's summary.
        const Denetim d = Ac(ac, [](QWidget &w, Denetim &denetim) {
            if (w.objectName() != u"seccari")
                return;
            w.findChild<QAbstractButton *>(u"sBitBtn2"_s)->click();
            ModalIzleyici tarih([&denetim](QWidget &t) {
                QTest::qWait(100);
                Denetle(t, denetim);
            });
            w.findChild<QAction *>(u"C1"_s)->trigger();
        });
        QCOMPARE(d.pencereler, pencereler);
        QCOMPARE(d.okunmayanlar, QStringList());
    }

private:
    std::function<void()> Acici(const QString &ad) {
        auto *sepet = Bul<SepetSayfasi>();
        auto *onceki = Bul<OncekiSiparislerSayfasi>();
        auto *stok = Bul<StokListesiSayfasi>();
        auto *sekmeler = Bul<BadgeTabWidget>("sPageControl1");
        const auto sayfaAc = [this](SekmeSayfasi *sayfa) { SayfaAc(*form, sayfa); };
        const auto ekstredenAc = [this](const QString &tur) {
            return [this, tur] { EkstreBelgesiAc(*form, tur); };
        };
        // "Bakiye Değiştir" asks first; "Fiyat Değiştir" does not.
        const auto bakiyedenAc = [=, this](void (Tbakiyesiparisler::*islem)(), bool sorar) {
            return [=, this] {
                auto *bakiyeler = Bul<BakiyelerSayfasi>();
                sekmeler->setCurrentWidget(bakiyeler);
                Bekle([bakiyeler] { return bakiyeler->benimbakiyesiparisler != nullptr; });
                if (sorar)
                    ortam.kutular->answerNext(mrYes);
                (bakiyeler->benimbakiyesiparisler->*islem)();
            };
        };
        const auto stokAra = [=, this] {
            auto *araedit = Bul<QLineEdit>("araedit");
            araedit->setText(u"FİLTRE"_s);
            stok->SpeedButton2Click();
            Bekle([stok] { return !stok->AramaSuruyor(); });
            stok->cxGrid1->setFocusedRow(0);
        };
        const QHash<QString, std::function<void()>> acicilar{
            {u"sipariş onayı"_s,
             [=, this] {
                 sayfaAc(sepet);
                 sepet->Button4Click();
                 sepet->Button1Click();
             }},
            {u"sepet satırı"_s,
             [=, this] {
                 sayfaAc(sepet);
                 sepet->cxGrid2->setCurrentIndex(
                     sepet->cxGrid2->model()->index(0, sepet->cxGrid2->columnOfField(u"BARKOD")));
                 sepet->Deitir1Click();
             }},
            {u"sipariş ayrıntısı"_s,
             [=, this] {
                 sayfaAc(onceki);
                 onceki->S1Click();
             }},
            {u"sipariş bakiyeleri"_s, [=, this] { onceki->SipariBakiyeleriniz1Click(); }},
            {u"tüm siparişler"_s, [=, this] { onceki->T1Click(); }},
            {u"stok hareketleri"_s,
             [=, this] {
                 stokAra();
                 stok->StokHareketleri1->trigger();
             }},
            {u"fatura"_s, ekstredenAc(u"Fatura"_s)},
            {u"tahsilat"_s, ekstredenAc(u"Tahsilat"_s)},
            {u"bakiye değiştir"_s, bakiyedenAc(&Tbakiyesiparisler::B2Click, true)},
            {u"fiyat değiştir"_s, bakiyedenAc(&Tbakiyesiparisler::F1Click, false)},
            {u"başka cari seç"_s, [=, this] { Bul<QAbstractButton>("musteritus")->click(); }},
            {u"raporlar"_s, [=, this] { Bul<QAction>("R1")->trigger(); }},
            {u"mail"_s, [=, this] { Bul<QAction>("M1")->trigger(); }},
            {u"şifre isteği"_s, [=, this] { Bul<QAction>("N4")->trigger(); }},
        };
        return acicilar.value(ad);
    }
};

QTEST_MAIN(OkunurlukTest)
#include "tst_okunurluk.moc"
