// The main window against the real server: its pages and menus, the role rules after each
// kind of login, the header, the close question, "Başka Cari Seç", and the windows its menu
// entries open.
#include "AcilanAdresler.h"
#include "IstemciTestOrtami.h"

#include <BadgeTabWidget.h>
#include <BakiyelerSayfasi.h>
#include <DataGrid.h>
#include <DataTable.h>
#include <IstemciAyarlari.h>
#include <MessageBoxes.h>
#include <RadioGroup.h>
#include <SanalPosSayfasi.h>
#include <SekmeSayfasi.h>
#include <SepetSayfasi.h>
#include <TForm1.h>
#include <TONAYSIP.h>
#include <Tbakiyesiparisler.h>
#include <TestSunucusu.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Settings for the single server that every test of the class shares. Only the stock count is set,
// to 40; the other settings keep their default values.
TestSunucusu::Ayarlar sunucuAyarlari() {
    TestSunucusu::Ayarlar ayarlar;
    ayarlar.stokSayisi = 40;
    return ayarlar;
}

// Flattens a menu into one "objectName=text" entry per action, with "-" in place of a separator's
// text, so that order, names and captions are compared as one list. For example, a separator named
// N8 gives "N8=-".
QStringList eylemler(const QMenu *menu) {
    QStringList liste;
    for (const QAction *eylem : menu->actions())
        liste.append(eylem->objectName() + u'=' + (eylem->isSeparator() ? u"-"_s : eylem->text()));
    return liste;
}

} // namespace

// Each test gets a new TForm1 made in init and destroyed in cleanup, while the server and its
// database live for the whole run. For that reason the checks that count rows read them relative
// to the state before the step, or straight from the server.
class AnaPencereTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void sayfalarVeMenuler();
    void rolTablosu_data();
    void rolTablosu();
    void girisKapatilirsaSonlanir();
    void kapatmaSorusu_data();
    void kapatmaSorusu();
    void siteAdresi();
    void baskaCariSec_data();
    void baskaCariSec();
    void rozetlerGuncelKalir_data();
    void rozetlerGuncelKalir();
    void genelMenuPencereleri_data();
    void genelMenuPencereleri();
    void stokMenusu();

private:
    // Logs in through the login window as `kullanici`; a representative chooses row 0.
    bool girisYap(const QString &kullanici);
    BadgeTabWidget *sekmeler() const;
    SekmeSayfasi *sayfa(const char *ad) const;
    // Shown, and offered in the column chooser exactly when shown.
    bool sutunGorunur(const char *gridAdi, const char *sutunAdi) const;
    QLabel *etiket(const char *ad) const;
    QStringList mesajlar() const;
    // Triggers `eylem` and lets `adim` answer the window named `pencere` that it opens. True
    // when that window came modally, owned by the main window, and was gone once the entry
    // returned.
    bool pencereAcar(QAction *eylem, const QString &pencere, std::function<void(QWidget *)> adim);
    int sayiSor(const QString &sorgu, int deger);
    // The basket and balances badges as written, and as the server counts them for the
    // session's customer.
    QStringList rozetler() const;
    QStringList sunucununRozetleri();

    IstemciTestOrtami ortam;
    // Started once in initTestCase; its database is the one sayiSor and stokMenusu query directly.
    TestSunucusu sunucu{sunucuAyarlari()};
    std::unique_ptr<TForm1> form;
    // Collects the addresses opened under the http scheme. It is cleared in init and read by
    // siteAdresi.
    AcilanAdresler acilanAdresler{{u"http"_s}};
};

void AnaPencereTest::initTestCase() {
    // Every window of the run is built under the Turkish locale.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // A QSKIP in initTestCase skips every test of the class. girisYap needs an ID for bilgisayarOl
    // to stand in for.
    if (IstemciTestOrtami::hamBilgisayarId().isEmpty())
        QSKIP("this machine has no computer ID to stand for a registered one");
    // A failed start returns without connecting the client, and the tests that follow then fail on
    // their own checks.
    if (!sunucu.baslat())
        return;
    IstemciTestOrtami::sunucuyaBagla(sunucu);
}

void AnaPencereTest::init() {
    // FormCreate is not called here, so sayfalarVeMenuler, girisKapatilirsaSonlanir and
    // kapatmaSorusu see the window as built, before any login.
    ortam.sifirla();
    acilanAdresler.Temizle();
    form = std::make_unique<TForm1>();
}

// Pages finish their loads (the busy animations go) and the start-up job its calls before the
// window goes, so that nothing of one test reaches into the next.
void AnaPencereTest::cleanup() {
    // The window counts as busy while any label whose name starts with "gif" is not hidden.
    const auto mesgulMu = [this] {
        const auto animasyonlar = form->findChildren<QLabel *>();
        return std::any_of(animasyonlar.begin(), animasyonlar.end(), [](const QLabel *a) {
            return a->objectName().startsWith(u"gif"_s) && !a->isHidden();
        });
    };
    // Waits up to 20 seconds for the busy labels and the start-up job, then destroys the window.
    QTRY_VERIFY_WITH_TIMEOUT(!mesgulMu() && !form->BaslangicSuruyor(), 20000);
    form.reset();
}

bool AnaPencereTest::girisYap(const QString &kullanici) {
    // The computer ID and the modal steps must be in place before FormCreate, because FormCreate
    // opens the login window (and, for the two representative users, the customer console)
    // modally, and the steps answer them as they come.
    ortam.bilgisayarOl(TestSunucusu::bilgisayarId(kullanici));
    ModalAdim(QStringLiteral("girisform"),
              [kullanici](QWidget *giris) { GirisYaz(giris, kullanici, QStringLiteral("1234")); });
    // Only TEMSILCI and YETKILI are shown the customer console; every other user goes straight
    // from the login to the window.
    if (kullanici == u"TEMSILCI"_s || kullanici == u"YETKILI"_s)
        ModalAdim(QStringLiteral("seccari"), [](QWidget *konsol) { KonsoldaSec(konsol, 0); });
    ReklamiKapat();
    // The result of FormCreate is returned as it stands; the window is shown whether or not the
    // login succeeded.
    const bool girdi = form->FormCreate();
    form->show();
    return girdi;
}

BadgeTabWidget *AnaPencereTest::sekmeler() const {
    return form->findChild<BadgeTabWidget *>(QStringLiteral("sPageControl1"));
}

SekmeSayfasi *AnaPencereTest::sayfa(const char *ad) const {
    return form->findChild<SekmeSayfasi *>(QLatin1String(ad));
}

// A column that is shown but not offered, or offered but not shown, is logged with a warning and
// counts as not visible. For example, shown=true with offered=false returns false, so a check
// against true fails.
bool AnaPencereTest::sutunGorunur(const char *gridAdi, const char *sutunAdi) const {
    const DataGrid *grid = form->findChild<DataGrid *>(QLatin1String(gridAdi));
    const int sutun = grid->columnOfName(QString::fromLatin1(sutunAdi));
    const bool gorunur = grid->isColumnShown(sutun);
    if (grid->gridColumn(sutun).offered != gorunur)
        qWarning("%s: shown %d but offered %d", sutunAdi, gorunur, grid->gridColumn(sutun).offered);
    return gorunur && grid->gridColumn(sutun).offered;
}

QLabel *AnaPencereTest::etiket(const char *ad) const {
    return form->findChild<QLabel *>(QLatin1String(ad));
}

QStringList AnaPencereTest::mesajlar() const {
    return ortam.kutular->shownTexts();
}

bool AnaPencereTest::pencereAcar(QAction *eylem, const QString &pencere,
                                 std::function<void(QWidget *)> adim) {
    // The step records that it ran, whether its window was the active modal widget, and whether
    // its parent is the main window. acilan is a QPointer, so it reads null once that window has
    // been deleted.
    bool geldi = false;
    bool modal = false;
    bool sahibi = false;
    QPointer<QWidget> acilan;
    ModalAdim(pencere, [&](QWidget *w) {
        geldi = true;
        acilan = w;
        modal = QApplication::activeModalWidget() == w;
        sahibi = w->parentWidget() == form.get();
        adim(w);
    });
    eylem->trigger();
    // Called after the entry returns whether or not the step ran. In stokMenusu, with no focused
    // item, no window comes, geldi stays false and the result is false.
    ModalAdimlariIptal();
    return geldi && modal && sahibi && !acilan;
}

// Binds the one value, runs the query, and returns the first column of the first row. It returns
// -1 when the query fails or yields no row. Any other value must be put into the text beforehand,
// as stokMenusu does with arg.
int AnaPencereTest::sayiSor(const QString &sorgu, int deger) {
    QSqlQuery q(sunucu.veritabani());
    q.prepare(sorgu);
    q.addBindValue(deger);
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
}

void AnaPencereTest::sayfalarVeMenuler() {
    BadgeTabWidget *s = sekmeler();
    QStringList sayfalar;
    // Each tab becomes "objectName=tabText", with " (gizli)" added when the tab is hidden.
    for (int i = 0; i < s->count(); ++i)
        sayfalar.append(s->widget(i)->objectName() + u'=' + s->tabText(i)
                        + (s->isTabVisible(i) ? u""_s : u" (gizli)"_s));
    QCOMPARE(sayfalar, QStringList({u"sstoklistesi=Stok Listesi"_s, u"ssepet=Sepet"_s,
                                    u"sonceki=Önceki Siparişler"_s, u"sccariekstre=Cari Ekstre"_s,
                                    u"syeniler=Yeni Stoklar"_s, u"skampanyali=Kampanyalı Stoklar"_s,
                                    u"sTabSheetduyuru=Duyurular"_s, u"sTabbakiyeler=Bakiyeler"_s,
                                    u"ss=Sanal Pos (gizli)"_s}));
    QCOMPARE(s->currentIndex(), 0);

    // Before a login, siteadres1 has empty text; siteAdresi shows that it carries WebAdresi()
    // after one.
    QCOMPARE(eylemler(form->findChild<QMenu *>(QStringLiteral("Genelmenu"))),
             QStringList({u"M1=Mail Gönder"_s, u"N8=-"_s, u"HizliSiparis1=Hızlı Sipariş"_s,
                          u"N12=-"_s, u"N4=Şifre Değiştirme İsteği"_s, u"N3=-"_s, u"siteadres1="_s,
                          u"N2=-"_s, u"G1=Çıkış"_s, u"N10=-"_s, u"R1=Raporlar"_s}));
    QCOMPARE(
        eylemler(form->findChild<QMenu *>(QStringLiteral("popstok"))),
        QStringList({u"S2=Sepete Ekle"_s, u"N5=-"_s, u"B1=Sipariş Bakiyeleriniz"_s, u"N9=-"_s,
                     u"S3=Siparişleri Göster"_s, u"N11=-"_s, u"StokHareketleri1=Stok Hareketleri"_s,
                     u"N13=-"_s, u"Muadiller1=Muadilleri Göster"_s}));
    QCOMPARE(eylemler(form->findChild<QMenu *>(QStringLiteral("poponceki"))),
             QStringList({u"S1=Siparişi İncele"_s, u"N6=-"_s,
                          u"SipariBakiyeleriniz1=Sipariş Bakiyeleriniz"_s, u"N7=-"_s,
                          u"T1=Tüm Siparişler"_s}));
    QCOMPARE(eylemler(form->findChild<QMenu *>(QStringLiteral("popekstre"))),
             QStringList{u"H1=Hareket İncele"_s});

    // Names the pages and the role rules find their pieces by.
    for (const char *ad :
         {"cxGrid1", "cxGrid2", "cxGrid3", "cxGrid5", "cxGrid6", "cxkampanyali", "cxGridduyuru"})
        QVERIFY2(form->findChild<DataGrid *>(QLatin1String(ad)), ad);
    // No page has started a load yet, so every busy label is hidden.
    for (const char *ad : {"gifstokara", "gifyeniler", "gifkampanyali", "gifduyuru", "gifoncekiler",
                           "gifsepet", "gifekstre"})
        QVERIFY2(form->findChild<QLabel *>(QLatin1String(ad))->isHidden(), ad);
    // The button for choosing another customer is hidden until a representative logs in.
    QVERIFY(form->findChild<QAbstractButton *>(QStringLiteral("musteritus"))->isHidden());
    QVERIFY(qobject_cast<SanalPosSayfasi *>(sayfa("ss")));
}

void AnaPencereTest::rolTablosu_data() {
    // One row per user; the three flags give what that user's role shows.
    QTest::addColumn<QString>("kullanici");
    QTest::addColumn<bool>("temsilci");    // "Başka Cari Seç", "Raporlar", the Kalan column
    QTest::addColumn<bool>("kampanyalar"); // the "Kampanyalı Stoklar" tab and campaign columns
    QTest::addColumn<bool>("sepetDurumu"); // the basket's "Durum" column

    QTest::newRow("bayi (0)") << "BAYI" << false << true << true;
    QTest::newRow("durumsuz müşteri (3)") << "DEPO" << false << true << false;
    QTest::newRow("kampanyasız müşteri (4)") << "KAMPANYASIZ" << false << false << true;
    QTest::newRow("temsilci (1)") << "TEMSILCI" << true << true << true;
    QTest::newRow("fiyat yetkili temsilci (2)") << "YETKILI" << true << true << true;
}

void AnaPencereTest::rolTablosu() {
    QFETCH(QString, kullanici);
    QFETCH(bool, temsilci);
    QFETCH(bool, kampanyalar);
    QFETCH(bool, sepetDurumu);
    QVERIFY(girisYap(kullanici));

    QCOMPARE(form->findChild<QAbstractButton *>(QStringLiteral("musteritus"))->isVisible(),
             temsilci);
    QCOMPARE(form->findChild<QAction *>(QStringLiteral("R1"))->isVisible(), temsilci);
    // The stock grid's KALAN, ALINANSIPARIS and VERILENSIPARIS columns follow the representative
    // flag together.
    for (const char *sutun : {"cxGrid1DBTableView1KALAN", "cxGrid1DBTableView1ALINANSIPARIS",
                              "cxGrid1DBTableView1VERILENSIPARIS"})
        QVERIFY2(sutunGorunur("cxGrid1", sutun) == temsilci, sutun);
    QCOMPARE(sutunGorunur("cxGrid2", "cxGridDBTableView1KALAN"), temsilci);
    QCOMPARE(sutunGorunur("cxGrid2", "cxGridDBTableView1DURUM"), sepetDurumu);
    QCOMPARE(sutunGorunur("cxGrid1", "cxGrid1DBTableView1K"), kampanyalar);
    QCOMPARE(sekmeler()->isTabVisible(sekmeler()->indexOf(sayfa("skampanyali"))), kampanyalar);
    // The Sanal Pos tab stays hidden for every user in the table.
    QVERIFY(!sekmeler()->isTabVisible(sekmeler()->indexOf(sayfa("ss"))));

    // The start-up job writes the header from the session.
    QTRY_COMPARE(etiket("kullanicilbl")->text(), kullanici);
    QCOMPARE(etiket("cariadilbl")->text(), form->sbilgi.CariAdi);
    QVERIFY(!form->sbilgi.CariAdi.isEmpty());
    // For example, a seller "A" with phone "1" and mail "m" gives "A Telefonu: 1 email: m".
    QCOMPARE(etiket("saticilbl")->text(), form->sbilgi.SaticiAdi + u" Telefonu: "_s
                                              + form->sbilgi.SaticiTelefon + u" email: "_s
                                              + form->sbilgi.SaticiMail);
    QCOMPARE(form->windowTitle(), u"Varnel Otomotiv B2B Programı"_s);
    // A login that goes as planned raises no box and asks for no termination.
    QCOMPARE(mesajlar(), QStringList());
    QCOMPARE(ortam.sonlandirma, 0);

    // The platforms append a display name of the application's own to every window's
    // caption; the title goes to the boxes without a caption of their own instead.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    MessageBoxes::showPlain(u"Deneme"_s);
    // The box caption has no "Programı" at the end, unlike the window title compared above.
    QCOMPARE(ortam.kutular->shown().last().caption, u"Varnel Otomotiv B2B"_s);
}

void AnaPencereTest::girisKapatilirsaSonlanir() {
    // Closing the login window instead of answering it makes FormCreate return false and asks once
    // for termination. The header is never written.
    ModalAdim(QStringLiteral("girisform"), [](QWidget *giris) { giris->close(); });
    QVERIFY(!form->FormCreate());
    QCOMPARE(ortam.sonlandirma, 1);
    QVERIFY(etiket("kullanicilbl")->text().isEmpty());
}

void AnaPencereTest::kapatmaSorusu_data() {
    // Each answer is tried for both the window's own close and the Çıkış entry. Yes asks once for
    // termination; No asks for none.
    QTest::addColumn<bool>("cikisMenusunden");
    QTest::addColumn<int>("cevap");
    QTest::addColumn<int>("sonlandirma");

    QTest::newRow("Evet") << false << int(mrYes) << 1;
    QTest::newRow("Hayır") << false << int(mrNo) << 0;
    QTest::newRow("Çıkış menüsü, Evet") << true << int(mrYes) << 1;
    QTest::newRow("Çıkış menüsü, Hayır") << true << int(mrNo) << 0;
}

void AnaPencereTest::kapatmaSorusu() {
    QFETCH(bool, cikisMenusunden);
    QFETCH(int, cevap);
    QFETCH(int, sonlandirma);
    form->show();
    // Queued before the close, because the question is asked while close() or trigger() is still
    // running.
    ortam.kutular->answerNext(cevap);
    if (cikisMenusunden)
        form->findChild<QAction *>(QStringLiteral("G1"))->trigger();
    else
        form->close();

    // Exactly one box comes, whichever way the close began.
    QCOMPARE(ortam.kutular->shown().size(), 1);
    const MessageBoxRequest &soru = ortam.kutular->shown().first();
    QCOMPARE(soru.text, u"Programdan Çıkmak İstiyor musunuz ?"_s);
    QCOMPARE(soru.type, MsgDlgType::Confirmation);
    QCOMPARE(soru.buttons, (MsgDlgButtons{MsgDlgBtn::Yes, MsgDlgBtn::No}));
    QVERIFY(soru.defaultButton == MsgDlgBtn::Yes);
    QCOMPARE(ortam.sonlandirma, sonlandirma);
    // The window never closes by itself: a Yes ends the process instead.
    QVERIFY(form->isVisible());
}

void AnaPencereTest::siteAdresi() {
    QVERIFY(girisYap(QStringLiteral("BAYI")));
    QAction *site = form->findChild<QAction *>(QStringLiteral("siteadres1"));
    QCOMPARE(site->text(), WebAdresi());
    site->trigger();
    QCOMPARE(acilanAdresler.Adresler(), QList<QUrl>{QUrl(WebAdresi())});
    auto *araedit = form->findChild<QLineEdit *>(QStringLiteral("araedit"));
    // Focus goes back to the search field after the address is opened.
    QCOMPARE(form->focusWidget(), araedit);
}

void AnaPencereTest::baskaCariSec_data() {
    QTest::addColumn<bool>("secer"); // else the console is closed from its title bar
    QTest::newRow("başka cari seçer") << true;
    QTest::newRow("konsolu kapatır") << false;
}

// Whatever the console ends with, the header shows the session's customer and the stock
// list starts empty in front.
void AnaPencereTest::baskaCariSec() {
    QFETCH(bool, secer);
    QVERIFY(girisYap(QStringLiteral("TEMSILCI")));
    QTRY_COMPARE(etiket("kullanicilbl")->text(), u"TEMSILCI"_s);
    // The first customer is kept, and the balances tab is made current with the customer label
    // cleared. That way the checks below can only pass if the button itself rewrites the label and
    // brings the stock list to the front.
    const int ilkCari = form->sbilgi.CARINO;
    sekmeler()->setCurrentWidget(sayfa("sTabbakiyeler"));
    etiket("cariadilbl")->clear();

    int secilen = 0;
    ModalAdim(QStringLiteral("seccari"), [&](QWidget *konsol) {
        if (secer)
            secilen = KonsoldaSec(konsol, 3);
        else
            konsol->close();
    });
    form->findChild<QAbstractButton *>(QStringLiteral("musteritus"))->click();

    QCOMPARE(form->sbilgi.CARINO, secer ? secilen : ilkCari);
    // When a customer was chosen, it must differ from the first one. When the console was closed,
    // the first customer stays and must be non-zero.
    QVERIFY(form->sbilgi.CARINO != (secer ? ilkCari : 0));
    QCOMPARE(etiket("cariadilbl")->text(), form->sbilgi.CariAdi);
    QCOMPARE(etiket("kullanicilbl")->text(), u"TEMSILCI"_s);
    QCOMPARE(sekmeler()->currentWidget(), sayfa("sstoklistesi"));
    // The stock list's tab shows 0 items after the switch.
    QCOMPARE(sekmeler()->tabText(0), u"0=Stok Listesi"_s);
    QCOMPARE(form->focusWidget(), form->findChild<QLineEdit *>(QStringLiteral("araedit")));
    QCOMPARE(ortam.sonlandirma, 0);
}

QStringList AnaPencereTest::rozetler() const {
    // The captions of the basket and balances tabs, in that order.
    return {sayfa("ssepet")->Yazi(), sayfa("sTabbakiyeler")->Yazi()};
}

QStringList AnaPencereTest::sunucununRozetleri() {
    const int carino = form->sbilgi.CARINO;
    // Counts the basket rows and the order lines still open for the customer. A line is open when
    // MIKTAR - TESLIMEDILEN - IPTALEDILEN > 0: 10 ordered, 6 delivered and 4 cancelled leaves 0
    // and is not counted; 10, 6 and 3 leaves 1 and is. Three basket rows give "3=Sepet".
    return {u"%1=Sepet"_s.arg(sayiSor(u"SELECT COUNT(*) FROM SEPET WHERE CARINO = ?"_s, carino)),
            u"%1=Bakiyeler"_s.arg(
                sayiSor(u"SELECT COUNT(*) FROM SIPARIS_SATIR ss JOIN SIPARIS sp ON sp.IDNO = "
                        "ss.IDNO WHERE sp.CARINO = ? AND ss.MIKTAR - ss.TESLIMEDILEN - "
                        "ss.IPTALEDILEN > 0"_s,
                        carino))};
}

void AnaPencereTest::rozetlerGuncelKalir_data() {
    QTest::addColumn<QString>("kullanici");
    QTest::addColumn<QString>("degisiklik");
    QTest::newRow("başka cari seçilince") << u"TEMSILCI"_s << u"cari"_s;
    QTest::newRow("sepet satırı silinince") << u"BAYI"_s << u"satır"_s;
    QTest::newRow("bakiye silinince") << u"BAYI"_s << u"bakiye"_s;
    QTest::newRow("sipariş gönderilince") << u"BAYI"_s << u"sipariş"_s;
}

// The basket and balances badges show the current customer's current counts after another
// customer is chosen and after every change the client makes.
void AnaPencereTest::rozetlerGuncelKalir() {
    QFETCH(QString, kullanici);
    QFETCH(QString, degisiklik);
    QVERIFY(girisYap(kullanici));
    // The badges are compared only once the start-up job is over.
    QVERIFY(QTest::qWaitFor([this] { return !form->BaslangicSuruyor(); }, 20000));
    QCOMPARE(rozetler(), sunucununRozetleri());
    // Kept so that the last check can prove at least one badge changed, not only that the badges
    // still agree with the server.
    const QStringList once = rozetler();

    if (degisiklik == u"cari") {
        // The customer at the end of the list, whose counts are not those of the first.
        ModalAdim(QStringLiteral("seccari"), [&](QWidget *konsol) {
            // sBitBtn2 is clicked before the row count is read, and the last row is chosen with
            // index rowCount - 1.
            konsol->findChild<QAbstractButton *>(QStringLiteral("sBitBtn2"))->click();
            const int son =
                konsol->findChild<DataGrid *>(QStringLiteral("cxGrid1"))->table()->rowCount();
            KonsoldaSec(konsol, son - 1);
        });
        form->findChild<QAbstractButton *>(QStringLiteral("musteritus"))->click();
    } else if (degisiklik == u"satır") {
        auto *sepet = qobject_cast<SepetSayfasi *>(sayfa("ssepet"));
        sekmeler()->setCurrentWidget(sepet);
        QTRY_VERIFY_WITH_TIMEOUT(!sepet->Yukleniyor(), 20000);
        // The box that SatrSil1Click raises is answered Yes.
        ortam.kutular->answerNext(mrYes);
        sepet->SatrSil1Click();
    } else if (degisiklik == u"bakiye") {
        auto *bakiyeler = qobject_cast<BakiyelerSayfasi *>(sayfa("sTabbakiyeler"));
        sekmeler()->setCurrentWidget(bakiyeler);
        // The balances page must already hold its order-balances part, since B1Click is called on
        // it.
        QVERIFY(bakiyeler->benimbakiyesiparisler);
        ortam.kutular->answerNext(mrYes);
        bakiyeler->benimbakiyesiparisler->B1Click();
    } else {
        auto *sepet = qobject_cast<SepetSayfasi *>(sayfa("ssepet"));
        sekmeler()->setCurrentWidget(sepet);
        // Waits for the basket to finish loading before its buttons are used.
        QTRY_VERIFY_WITH_TIMEOUT(!sepet->Yukleniyor(), 20000);
        sepet->Button4Click();
        // The TONAYSIP step is registered before sepet->Button1Click, the call after which the
        // order is reported as sent. It picks item 0 of boxkargo and index 1 of kargocombo, then
        // confirms.
        Acilinca<TONAYSIP>([](TONAYSIP &d) {
            d.boxkargo->setItemIndex(0);
            d.boxkargoClick();
            d.kargocombo->setCurrentIndex(1);
            d.kargocomboChange();
            d.Button1Click();
        });
        sepet->Button1Click();
        QCOMPARE(mesajlar().last(), u"Siparişiniz Gönderildi !"_s);
    }
    // The badges are polled for up to 20 seconds until they match the server's counts again.
    QTRY_COMPARE_WITH_TIMEOUT(rozetler(), sunucununRozetleri(), 20000);
    QVERIFY(rozetler() != once);
}

void AnaPencereTest::genelMenuPencereleri_data() {
    QTest::addColumn<QString>("kullanici");
    QTest::addColumn<QString>("girdi");
    QTest::addColumn<QString>("pencere");
    // Raporlar stores no request, so it has kind 0 and expects no message.
    QTest::addColumn<QString>("mesaj"); // the window's answer to what the step did
    QTest::addColumn<int>("istekTuru"); // the kind of the request stored, 0 for none

    QTest::newRow("Mail Gönder") << u"BAYI"_s << u"M1"_s << u"mailform"_s << u"Mail Gönderildi !"_s
                                 << 1;
    QTest::newRow("Şifre Değiştirme İsteği")
        << u"BAYI"_s << u"N4"_s << u"kullanicikayit"_s << u"İsteğiniz Gönderildi!"_s << 2;
    QTest::newRow("Raporlar") << u"TEMSILCI"_s << u"R1"_s << u"raporform"_s << QString() << 0;
}

// Each entry of the main menu opens its window for the session of the main window; the
// window sends what it is asked to and is gone when closed.
void AnaPencereTest::genelMenuPencereleri() {
    QFETCH(QString, kullanici);
    QFETCH(QString, girdi);
    QFETCH(QString, pencere);
    QFETCH(QString, mesaj);
    QFETCH(int, istekTuru);
    QVERIFY(girisYap(kullanici));
    QVERIFY(QTest::qWaitFor([this] { return !form->BaslangicSuruyor(); }, 20000));
    const QString istekSorgusu = u"SELECT COUNT(*) FROM MAIL_ISTEK WHERE TUR = ?"_s;
    // The count of stored requests of this kind before the entry is used. The query is the same
    // one run at the end.
    const int istekler = sayiSor(istekSorgusu, istekTuru);

    QString okunan;
    const bool acti = pencereAcar(form->findChild<QAction *>(girdi), pencere, [&](QWidget *w) {
        // The mail window gets a title and a body before sending.
        if (pencere == u"mailform"_s) {
            w->findChild<QLineEdit *>(u"baslik"_s)->setText(u"SİPARİŞ"_s);
            w->findChild<QPlainTextEdit *>(u"konu"_s)->setPlainText(u"Teslim ne zaman?"_s);
        } else if (pencere == u"kullanicikayit"_s) {
            // The user name the window starts with is read first, and every empty line edit is
            // then filled with "X" so that no field is left blank.
            okunan = w->findChild<QLineEdit *>(u"kullaniciadi"_s)->text();
            for (QLineEdit *alan : w->findChildren<QLineEdit *>()) {
                if (alan->text().isEmpty())
                    alan->setText(u"X"_s);
            }
        }
        // The send button is Button1 in the reports window and Button2 in the others.
        auto *gonder = w->findChild<QAbstractButton *>(pencere == u"raporform"_s ? u"Button1"_s
                                                                                 : u"Button2"_s);
        gonder->click();
        // Waits up to 20 seconds for the button to be enabled again before the results are read.
        QVERIFY(QTest::qWaitFor([gonder] { return gonder->isEnabled(); }, 20000));
        if (pencere == u"raporform"_s) {
            // The column count of the report grid serves as evidence that the report was loaded.
            okunan =
                QString::number(w->findChild<DataGrid *>(u"cxGrid1"_s)->table()->columnCount());
            // The reports window is rejected, while the other windows are closed with their
            // Button1.
            qobject_cast<QDialog *>(w)->reject();
        } else {
            w->findChild<QAbstractButton *>(u"Button1"_s)->click();
        }
    });
    QVERIFY(acti);
    QCOMPARE(mesajlar(), mesaj.isEmpty() ? QStringList() : QStringList{mesaj});
    if (pencere == u"kullanicikayit"_s)
        QCOMPARE(okunan, kullanici);
    if (pencere == u"raporform"_s)
        QVERIFY2(okunan.toInt() > 0, "the orders report was not loaded");
    // A kind that is stored must grow by exactly one; kind 0 leaves the count as it was.
    QCOMPARE(sayiSor(istekSorgusu, istekTuru), istekTuru ? istekler + 1 : istekler);
    QCOMPARE(ortam.sonlandirma, 0);
}

// "Siparişleri Göster" and "Stok Hareketleri" on the stock list's focused item: nothing
// without one, else the item's ordered lines and movements for the session's customer.
void AnaPencereTest::stokMenusu() {
    QVERIFY(girisYap(QStringLiteral("BAYI")));
    QVERIFY(QTest::qWaitFor([this] { return !form->BaslangicSuruyor(); }, 20000));
    QAction *S3 = form->findChild<QAction *>(u"S3"_s);
    QAction *StokHareketleri1 = form->findChild<QAction *>(u"StokHareketleri1"_s);
    // With no item focused yet, neither entry opens its window.
    QVERIFY(!pencereAcar(S3, u"tumsiparisler"_s, [](QWidget *) {}));
    QVERIFY(!pencereAcar(StokHareketleri1, u"hareket_stok"_s, [](QWidget *) {}));

    const int carino = form->sbilgi.CARINO;
    QSqlQuery q(sunucu.veritabani());
    // The customer's first moved stock, by STOKNO, is chosen; its barcode is then searched for.
    q.prepare(u"SELECT h.STOKNO, s.BARKOD FROM STOK_HAREKET h JOIN STOK s ON s.STOKNO = "
              "h.STOKNO WHERE h.CARINO = ? ORDER BY h.STOKNO"_s);
    q.addBindValue(carino);
    QVERIFY(q.exec() && q.next());
    const int stokno = q.value(0).toInt();
    auto *araedit = form->findChild<QLineEdit *>(u"araedit"_s);
    araedit->setText(q.value(1).toString());
    QTest::keyClick(araedit, Qt::Key_Return);
    auto *grid = form->findChild<DataGrid *>(u"cxGrid1"_s);
    // The search field is disabled while the search runs, so its being enabled again marks the
    // end.
    QVERIFY(QTest::qWaitFor([araedit] { return araedit->isEnabled(); }, 20000));
    int satir = -1;
    // The grid row of the chosen stock is found by STOK_STOKNO; if several rows match, the last
    // one wins.
    for (int r = 0; r < grid->table()->rowCount(); ++r) {
        if (grid->table()->value(r, u"STOK_STOKNO").toInt() == stokno)
            satir = r;
    }
    QVERIFY(satir >= 0);
    grid->setFocusedRow(satir);

    const auto satirlar = [](QWidget *w, int *sayi) {
        *sayi = w->findChild<DataGrid *>(u"cxGrid1"_s)->recordCount();
        w->findChild<QAbstractButton *>(u"Button1"_s)->click();
    };
    int siparisler = -1;
    QVERIFY(pencereAcar(S3, u"tumsiparisler"_s, [&](QWidget *w) { satirlar(w, &siparisler); }));
    // The customer goes into the text through arg, and the stock number is the one value sayiSor
    // binds.
    QCOMPARE(siparisler,
             sayiSor(u"SELECT COUNT(*) FROM SIPARIS_SATIR ss JOIN SIPARIS o ON o.IDNO = ss.IDNO "
                     "WHERE o.CARINO = %1 AND ss.STOKNO = ?"_s.arg(carino),
                     stokno));
    int hareketler = -1;
    QVERIFY(pencereAcar(StokHareketleri1, u"hareket_stok"_s,
                        [&](QWidget *w) { satirlar(w, &hareketler); }));
    QCOMPARE(
        hareketler,
        sayiSor(u"SELECT COUNT(*) FROM STOK_HAREKET WHERE CARINO = %1 AND STOKNO = ?"_s.arg(carino),
                stokno));
    // At least one movement must exist, since the stock was taken from this customer's movements.
    QVERIFY(hareketler > 0);
    QCOMPARE(mesajlar(), QStringList());
}

QTEST_MAIN(AnaPencereTest)
#include "tst_anapencere.moc"
