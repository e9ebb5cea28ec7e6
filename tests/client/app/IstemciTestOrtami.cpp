/*
 * Sets up the shared client test environment and supplies helpers that drive the client's windows
 * by object name. The constructor points XDG_DATA_HOME at a temporary folder and replaces the
 * program-ending hook with a counter. It then builds fresh scripted message boxes, and the
 * destructor removes the hook again. The window helpers find children by object name and click or
 * type into them, so they assume the window is already open, as inside a ModalAdim step registered
 * before the code that opens it. TutarlariBuyut works on the test server's database, and SayfaAc
 * and EkstreBelgesiAc on the main window's tab control.
 */
#include "IstemciTestOrtami.h"

#include <BadgeTabWidget.h>
#include <CariEkstreSayfasi.h>
#include <DataGrid.h>
#include <DataTable.h>
#include <IstemciAyarlari.h>
#include <MachineIdentity.h>
#include <ProgramiSonlandir.h>
#include <SekmeSayfasi.h>
#include <TForm1.h>
#include <TestSunucusu.h>
#include <UserPaths.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// The variable is set first, so any path the client later derives from XDG_DATA_HOME falls inside
// m_klasor, a member already constructed before this body runs.
IstemciTestOrtami::IstemciTestOrtami() {
    qputenv("XDG_DATA_HOME", m_klasor.path().toUtf8());
    // Each request to end the program only increments sonlandirma, so tests can count how often
    // the client tried to quit while the process keeps running.
    sonlandirmaKancasi() = [this] { ++sonlandirma; };
    sifirla();
}

IstemciTestOrtami::~IstemciTestOrtami() {
    // The hook captures this, so it must be cleared here; a later end request would otherwise
    // touch a destroyed object.
    sonlandirmaKancasi() = nullptr;
}

// Pointing the settings file at a path that cannot exist keeps the alias that bilgisayarOl writes
// from being applied, so the ID computed here is the raw one.
QString IstemciTestOrtami::hamBilgisayarId() {
    MachineSources kaynaklar;
    kaynaklar.settingsFile = QStringLiteral("/nonexistent/varnelb2b.ini");
    return BilgisayarIdAl(kaynaklar);
}

// Parses the same arguments a "test --sunucu <address>" command line would give, with an empty
// first argument, and makes the result the client's active settings.
void IstemciTestOrtami::sunucuyaBagla(const TestSunucusu &sunucu) {
    IstemciAyarlari::Kullan(IstemciAyarlari::Oku(
        QString(), {QStringLiteral("test"), QStringLiteral("--sunucu"), sunucu.adres()}));
}

void IstemciTestOrtami::bilgisayarOl(const QString &bilgisayarId) {
    QSettings ayar(IstemciAyarDosyasi(), QSettings::IniFormat);
    ayar.beginGroup(QStringLiteral("BilgisayarIdTakma"));
    // An empty key inside a group removes every key of that group, so only one alias exists at a
    // time and none survives from an earlier test.
    ayar.remove(QString());
    // The raw ID is the key and the wanted ID the value.
    ayar.setValue(hamBilgisayarId(), bilgisayarId);
}

QString IstemciTestOrtami::ayarDosyasi() const {
    return AyarKlasoru() + QStringLiteral("/ayar.ini");
}

// Pending modal steps are cancelled before anything else, so a step registered by a previous test
// cannot fire in the next one.
void IstemciTestOrtami::sifirla() {
    ModalAdimlariIptal();
    // Destroying the old boxes first means they are gone before their replacement is built; the
    // assignment alone would construct the new instance while the old one still lived.
    kutular.reset();
    kutular = std::make_unique<ScriptedMessageBoxes>();
    sonlandirma = 0;
}

// Registers a step for the window named "acilisreklam". The optional callback runs first, then the
// button "Button1xxx" is clicked; an empty std::function is skipped.
void ReklamiKapat(std::function<void(QWidget *)> adim) {
    ModalAdim(QStringLiteral("acilisreklam"), [adim](QWidget *reklam) {
        if (adim)
            adim(reklam);
        reklam->findChild<QAbstractButton *>(QStringLiteral("Button1xxx"))->click();
    });
}

// Each field is cleared before typing, so a remembered value is not left in front of the typed
// text. Return goes to the password field.
void GirisYaz(QWidget *girisform, const QString &ad, const QString &sifre) {
    auto *adi = girisform->findChild<QLineEdit *>(QStringLiteral("adi"));
    auto *sifreAlani = girisform->findChild<QLineEdit *>(QStringLiteral("sifre"));
    adi->clear();
    QTest::keyClicks(adi, ad);
    sifreAlani->clear();
    QTest::keyClicks(sifreAlani, sifre);
    QTest::keyClick(sifreAlani, Qt::Key_Return);
}

// "sBitBtn2" fills the grid first. The CARINO value of row satir is read before "Button1" is
// pressed, so the number returned belongs to the focused row.
int KonsoldaSec(QWidget *seccari, int satir) {
    seccari->findChild<QAbstractButton *>(QStringLiteral("sBitBtn2"))->click();
    auto *grid = seccari->findChild<DataGrid *>(QStringLiteral("cxGrid1"));
    grid->setFocusedRow(satir);
    const int carino = grid->table()->value(satir, u"CARINO").toInt();
    seccari->findChild<QAbstractButton *>(QStringLiteral("Button1"))->click();
    return carino;
}

// Lists the customers, scans for the first row whose CARINO equals carino and hands it to
// KonsoldaSec, which lists them again. With no match, only the listing button has been pressed.
void KonsoldaCariSec(QWidget *seccari, int carino) {
    seccari->findChild<QAbstractButton *>(QStringLiteral("sBitBtn2"))->click();
    const DataTable &cariler = *seccari->findChild<DataGrid *>(QStringLiteral("cxGrid1"))->table();
    for (int satir = 0; satir < cariler.rowCount(); ++satir) {
        if (cariler.value(satir, u"CARINO").toInt() == carino) {
            KonsoldaSec(seccari, satir);
            return;
        }
    }
}

// Multiplies the money columns by 1000, for example a list price of 12.50 becomes 12500.
// Statements run in order, and the first failure is logged and returns false. Earlier statements
// are not undone, so the data may be partly scaled.
bool TutarlariBuyut(TestSunucusu &sunucu) {
    const char *const buyutmeler[] = {
        "UPDATE STOK SET LISTEFIYAT1 = LISTEFIYAT1 * 1000",
        "UPDATE SEPET SET BIRIMFIYAT = BIRIMFIYAT * 1000",
        "UPDATE SIPARIS SET TUTAR = TUTAR * 1000, INDIRIMTUTAR = INDIRIMTUTAR * 1000, "
        "NETTUTAR = NETTUTAR * 1000, VERGI = VERGI * 1000",
        "UPDATE SIPARIS_SATIR SET BIRIMFIYAT = BIRIMFIYAT * 1000, ILKFIYAT = ILKFIYAT * 1000, "
        "TUTAR = TUTAR * 1000, INDIRIMTUTAR = INDIRIMTUTAR * 1000, NETTUTAR = NETTUTAR * 1000, "
        "VERGITUTARI = VERGITUTARI * 1000, NETBIRIMFIYAT = NETBIRIMFIYAT * 1000",
        "UPDATE FATURA SET TOPLAM = TOPLAM * 1000, TOPLAMINDIRIM = TOPLAMINDIRIM * 1000, "
        "TOPLAMMASRAF = TOPLAMMASRAF * 1000, MATRAH = MATRAH * 1000, "
        "KDVTUTAR = KDVTUTAR * 1000, KDVDAHIL = KDVDAHIL * 1000",
        "UPDATE FATURA_SATIR SET BIRIMFIYAT = BIRIMFIYAT * 1000, TUTAR = TUTAR * 1000, "
        "TOPLAMINDIRIM = TOPLAMINDIRIM * 1000, TOPLAMMASRAF = TOPLAMMASRAF * 1000, "
        "NETBIRIMFIYAT = NETBIRIMFIYAT * 1000, NETTUTAR = NETTUTAR * 1000, VERGI = VERGI * 1000",
        "UPDATE TAHSILAT SET TUTAR = TUTAR * 1000, DOVIZTUTAR = DOVIZTUTAR * 1000",
        "UPDATE SANALPOS_ODEME SET TUTAR = TUTAR * 1000",
        "UPDATE CARI_HAREKET SET BORC = BORC * 1000, ALACAK = ALACAK * 1000",
        "UPDATE STOK_HAREKET SET BIRIMFIYAT = BIRIMFIYAT * 1000, TOPLAMINDIRIM = TOPLAMINDIRIM "
        "* 1000, TOPLAMMASRAF = TOPLAMMASRAF * 1000, VERGI = VERGI * 1000, TUTAR = TUTAR * 1000",
    };
    for (const char *buyut : buyutmeler) {
        QSqlQuery q(sunucu.veritabani());
        if (!q.exec(QLatin1String(buyut))) {
            qWarning("%s", qPrintable(q.lastError().text()));
            return false;
        }
    }
    return true;
}

// QVERIFY returns from this function when the 20-second wait times out, so a caller goes on unless
// it checks for a failure. The last 50 ms give the event loop one more turn.
void SayfaAc(TForm1 &form, SekmeSayfasi *sayfa) {
    form.findChild<BadgeTabWidget *>(QStringLiteral("sPageControl1"))->setCurrentWidget(sayfa);
    QVERIFY(QTest::qWaitFor([sayfa] { return !sayfa->Yukleniyor(); }, 20000));
    QTest::qWait(50);
}

// If no row's TURADI contains tur, the focus stays where it was and H1Click acts on that row.
void EkstreBelgesiAc(TForm1 &form, const QString &tur) {
    auto *ekstre = form.findChild<CariEkstreSayfasi *>();
    SayfaAc(form, ekstre);
    const DataTable &t = ekstre->Ekstre();
    for (int r = 0; r < t.rowCount(); ++r) {
        if (t.value(r, u"TURADI").toString().contains(tur)) {
            ekstre->cxGrid5->setFocusedRow(r);
            break;
        }
    }
    ekstre->H1Click();
}
