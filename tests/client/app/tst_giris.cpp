// The login window against the real server: the outcomes of a login, the keys, the
// remember-me file and an unreachable server.
#include "AcilanAdresler.h"
#include "IstemciTestOrtami.h"

#include <BaglantiKontrol.h>
#include <Connection.h>
#include <FirmaKimligi.h>
#include <IstemciAyarlari.h>
#include <MachineIdentity.h>
#include <TSonucBilgisi.h>
#include <TestSunucusu.h>
#include <Tgirisform.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTest>

#include <memory>

namespace {

// These are the outcomes a login row can expect. Giris means the dialog is accepted. Hatali means
// the wrong-login warning is shown. Sonlandi means the process was asked to end, as counted by
// ortam.sonlandirma.
enum class Sonuc { Giris, Hatali, Sonlandi };

// This is the exact text of the wrong-login warning. Several tests compare it, including a click
// on the button with empty fields.
const QString hataliGiris =
    QString::fromUtf8("Kullanıcı Adı ve Şifre Hatalı Lütfen Tekrar Deneyiniz !");

// The extra user PASIF exists for the "pasif hesap" row.
TestSunucusu::Ayarlar sunucuAyarlari() {
    TestSunucusu::Ayarlar ayarlar;
    ayarlar.stokSayisi = 40;
    ayarlar.kullanicilar.append(QStringLiteral("PASIF"));
    return ayarlar;
}

// A loopback port nobody listens on.
quint16 kapaliPort() {
    // The system picks a free loopback port. When gecici goes out of scope at the return, it stops
    // listening, so the port it hands back has nothing behind it.
    QTcpServer gecici;
    gecici.listen(QHostAddress::LocalHost);
    return gecici.serverPort();
}

} // namespace

// Registering Sonuc lets it be used as a QTest data column and read with QFETCH.
Q_DECLARE_METATYPE(Sonuc)

class GirisTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void girisSonuclari_data();
    void girisSonuclari();
    void bosAlanlaEnter_data();
    void bosAlanlaEnter();
    void girisDugmesiBosAlanlariDenetlemez();
    void beniHatirlaIkiAcilista();
    void bozukAyarDosyasiYokSayilir();
    void sunucuyaUlasilamaz();
    void kilitliBilgisayar();
    void vazgecSonlandirir();
    void tekFirma();

private:
    Tgirisform *girisAc();
    void ilkGiris();
    QLineEdit *alan(const char *ad) const;
    bool bitti() const;
    void surumYaz(int surum);
    QString ayarOku(const QString &anahtar) const;

    IstemciTestOrtami ortam;
    TestSunucusu sunucu{sunucuAyarlari()};
    // Each init resets bilgi, so the checks read only what the current login filled in.
    TSonucBilgisi bilgi;
    std::unique_ptr<Connection> bag;
    // pencere is declared after bag and bilgi, which it is built from, so on destruction it goes
    // before them.
    std::unique_ptr<Tgirisform> pencere;
    QStringList olaylar; // windows that opened, in order
    // Stand in for the system browser and the desktop.
    AcilanAdresler acilanAdresler{{QStringLiteral("http"), QStringLiteral("file")}};
};

void GirisTest::initTestCase() {
    // A QSKIP in initTestCase skips every test in this file.
    if (IstemciTestOrtami::hamBilgisayarId().isEmpty())
        QSKIP("this machine has no computer ID to stand for a registered one");
    if (!sunucu.baslat())
        return;
    IstemciTestOrtami::sunucuyaBagla(sunucu);
}

void GirisTest::init() {
    // Every test starts the same way. There is no settings file, so nothing is remembered. The
    // computer is BAYI's, the expected version is 1, and a new connection points at the test
    // server.
    ortam.sifirla();
    QFile::remove(ortam.ayarDosyasi());
    // This is the default identity; girisSonuclari replaces it for each row.
    ortam.bilgisayarOl(TestSunucusu::bilgisayarId(QStringLiteral("BAYI")));
    // Rows with version 2 make the update window "dosyaindir" open, as their expected window list
    // shows.
    surumYaz(1);
    bilgi = TSonucBilgisi();
    bag = std::make_unique<Connection>();
    bag->setHostName(sunucu.host());
    bag->setPort(sunucu.port());
    olaylar.clear();
    acilanAdresler.Temizle();
}

void GirisTest::cleanup() {
    // The window is closed before the next init replaces bag. The wait hook that
    // sunucuyaUlasilamaz swaps out is restored even when that test fails.
    pencere.reset();
    setBaglantiBeklemesi({});
}

Tgirisform *GirisTest::girisAc() {
    // Assigning destroys the window from an earlier step of the same test; beniHatirlaIkiAcilista
    // opens three in a row.
    pencere = std::make_unique<Tgirisform>(*bag, bilgi);
    pencere->show();
    pencere->activateWindow();
    // This only warns. Tests that type into the window will then fail at their own checks.
    if (!QTest::qWaitForWindowActive(pencere.get()))
        qWarning("the login window did not become active");
    return pencere.get();
}

// A start with nothing remembered: empty fields, the box checked; BAYI logs in and is written
// down.
void GirisTest::ilkGiris() {
    girisAc();
    QCOMPARE(alan("adi")->text(), QString());
    QVERIFY(pencere->findChild<QCheckBox *>(QStringLiteral("benihatirla"))->isChecked());
    GirisYaz(pencere.get(), QStringLiteral("BAYI"), QStringLiteral("1234"));
    // The login goes through the real server, hence the long timeout.
    QTRY_VERIFY_WITH_TIMEOUT(bitti(), 20000);
    QCOMPARE(pencere->result(), int(QDialog::Accepted));
    QCOMPARE(ayarOku(QStringLiteral("isim")), QStringLiteral("BAYI"));
}

QLineEdit *GirisTest::alan(const char *ad) const {
    // findChild looks the field up by its objectName, such as "adi" or "sifre".
    return pencere->findChild<QLineEdit *>(QLatin1String(ad));
}

// The login has come to an end: accepted, back to idle, or the process "ended", with no
// stage still running (the busy animation shows while one does).
bool GirisTest::bitti() const {
    // Button1 turns back on when the login returns to idle. ortam.sonlandirma counts the requests
    // to end the process.
    return (pencere->result() == QDialog::Accepted
            || pencere->findChild<QAbstractButton *>(QStringLiteral("Button1"))->isEnabled()
            || ortam.sonlandirma > 0)
           && !pencere->findChild<QLabel *>(QStringLiteral("RxGIFAnimator1"))->isVisible();
}

void GirisTest::surumYaz(int surum) {
    // The expected version is written straight into the server's AYAR table. A QVERIFY failing
    // here returns only from this helper, and the calling test goes on.
    QSqlQuery sorgu(sunucu.veritabani());
    QVERIFY(
        sorgu.prepare(QStringLiteral("UPDATE AYAR SET DEGER = ? WHERE ANAHTAR = 'BEKLENENSURUM'")));
    sorgu.addBindValue(QString::number(surum));
    QVERIFY2(sorgu.exec(), qPrintable(sorgu.lastError().text()));
}

// What a standard INI reader (Python's configparser) finds under [kullanici].
QString GirisTest::ayarOku(const QString &anahtar) const {
    // An outside parser checks the written file format itself, not just IniFile's own reading. If
    // the section or key is missing, the script writes nothing to stdout, so the result is an
    // empty string.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import configparser, sys\n"
                                 "c = configparser.ConfigParser()\n"
                                 "c.read(sys.argv[1], encoding='utf-8')\n"
                                 "sys.stdout.write(c['kullanici'][sys.argv[2]])\n"),
                  ortam.ayarDosyasi(), anahtar});
    python.waitForFinished();
    return QString::fromUtf8(python.readAllStandardOutput());
}

void GirisTest::girisSonuclari_data() {
    QTest::addColumn<QString>("kullanici"); // whose computer this is
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("sifre");
    QTest::addColumn<int>("surum");
    QTest::addColumn<QString>("konsolda"); // "seç", "vazgeç" or "kapat"
    QTest::addColumn<Sonuc>("sonuc");
    QTest::addColumn<QStringList>("acilanlar");
    QTest::addColumn<bool>("ayarYazilir");

    // The lists name, by objectName, the windows each row expects to open in order.
    const QStringList yok;
    const QStringList guncelleme{QStringLiteral("dosyaindir")};
    const QStringList konsol{QStringLiteral("seccari")};
    const QStringList istek{QStringLiteral("formistekyeni")};
    // The literals hold Turkish letters, so each one goes through fromUtf8 before it is added to
    // the row.
    const auto satir = [](const char *durum, const char *kullanici, const char *ad,
                          const char *sifre, int surum, const char *konsolda, Sonuc sonuc,
                          const QStringList &acilanlar, bool ayarYazilir) {
        QTest::newRow(durum) << QString::fromUtf8(kullanici) << QString::fromUtf8(ad)
                             << QString::fromUtf8(sifre) << surum << QString::fromUtf8(konsolda)
                             << sonuc << acilanlar << ayarYazilir;
    };
    satir("doğru ad ve şifre", "BAYI", "BAYI", "1234", 1, "", Sonuc::Giris, yok, true);
    // A lowercase name still logs in. The checks below expect it stored and reported in uppercase.
    satir("küçük harfle yazılmış", "BAYI", "bayi", "1234", 1, "", Sonuc::Giris, yok, true);
    satir("yanlış şifre", "BAYI", "BAYI", "4321", 1, "", Sonuc::Hatali, yok, false);
    satir("başkasının adı", "BAYI", "DEPO", "1234", 1, "", Sonuc::Hatali, yok, false);
    // A passive account gets the same warning as a wrong password, yet the settings file is still
    // written.
    satir("pasif hesap", "PASIF", "PASIF", "1234", 1, "", Sonuc::Hatali, yok, true);
    satir("sürüm 2", "BAYI", "BAYI", "1234", 2, "", Sonuc::Giris, guncelleme, true);
    // The update window opens even with a wrong password, so the version is checked before the
    // password.
    satir("sürüm 2, şifreden önce", "BAYI", "BAYI", "4321", 2, "", Sonuc::Hatali, guncelleme,
          false);
    // An unknown computer opens the request form and ends the process without reaching the
    // password check.
    satir("bilinmeyen bilgisayar", "BILINMEYEN", "BAYI", "4321", 1, "", Sonuc::Sonlandi, istek,
          false);
    // Representative accounts get the account-selection window after the password.
    satir("temsilci cari seçer", "TEMSILCI", "TEMSILCI", "1234", 1, "seç", Sonuc::Giris, konsol,
          true);
    satir("fiyat yetkili temsilci seçer", "YETKILI", "YETKILI", "1234", 1, "seç", Sonuc::Giris,
          konsol, true);
    satir("temsilci konsolda vazgeçer", "TEMSILCI", "TEMSILCI", "1234", 1, "vazgeç",
          Sonuc::Sonlandi, konsol, true);
    satir("temsilci konsolu kapatır", "TEMSILCI", "TEMSILCI", "1234", 1, "kapat", Sonuc::Sonlandi,
          konsol, true);
}

void GirisTest::girisSonuclari() {
    QFETCH(QString, kullanici);
    QFETCH(QString, ad);
    QFETCH(QString, sifre);
    QFETCH(int, surum);
    QFETCH(QString, konsolda);
    QFETCH(Sonuc, sonuc);
    QFETCH(QStringList, acilanlar);
    QFETCH(bool, ayarYazilir);
    // Each row's computer ID comes from the row's user, so the request address can be compared
    // against it below.
    const QString bilgisayarId = TestSunucusu::bilgisayarId(kullanici);
    ortam.bilgisayarOl(bilgisayarId);
    surumYaz(surum);

    // The update window fails to download (no setup is published) and would end the
    // process; here it is closed and the login goes on.
    ModalAdim(
        QStringLiteral("dosyaindir"),
        [this](QWidget *w) {
            // Every handler records its window's objectName in olaylar, and that order is compared
            // with acilanlar.
            olaylar.append(w->objectName());
            w->close();
        },
        [this](QWidget *) { return ortam.sonlandirma > 0; });
    ModalAdim(QStringLiteral("formistekyeni"), [this](QWidget *w) {
        olaylar.append(w->objectName());
        // Only the request form clicks Button1. The single address it leads to is checked after
        // the login ends.
        w->findChild<QAbstractButton *>(QStringLiteral("Button1"))->click();
    });
    // secilen receives what KonsoldaSec picked, which must then show up in bilgi.CARINO.
    int secilen = 0;
    ModalAdim(QStringLiteral("seccari"), [&](QWidget *w) {
        olaylar.append(w->objectName());
        if (konsolda == QString::fromUtf8("seç")) {
            secilen = KonsoldaSec(w, 1);
            return;
        }
        if (konsolda == QString::fromUtf8("vazgeç")) {
            // "Vazgeç" ends the process itself, before the login sees the result.
            w->findChild<QAbstractButton *>(QStringLiteral("Button2"))->click();
            // The count is reset after checking the window's own end. The Sonlandi check then sees
            // exactly one end, the one that comes after the window closes, just as in the "kapat"
            // row.
            QCOMPARE(ortam.sonlandirma, 1);
            ortam.sonlandirma = 0;
        }
        w->close();
    });

    girisAc();
    GirisYaz(pencere.get(), ad, sifre);
    QTRY_VERIFY_WITH_TIMEOUT(bitti(), 20000);
    // One more pass of the event loop lets work posted as bitti() turned true run before the
    // checks.
    QCoreApplication::processEvents();

    QCOMPARE(olaylar, acilanlar);
    QCOMPARE(QFile::exists(ortam.ayarDosyasi()), ayarYazilir);
    // guncellemeSonu adds the failed download's share. In the "sürüm 2" row, one error box comes
    // first and sonlandirma is 1 even though the login succeeds.
    const int guncellemeSonu = acilanlar.contains(QStringLiteral("dosyaindir")) ? 1 : 0;
    QStringList kutular = ortam.kutular->shownTexts();
    if (guncellemeSonu)
        QVERIFY2(kutular.takeFirst().startsWith(QString::fromUtf8("Hata Oluştu !\nHata: ")),
                 "the failed download is reported");

    switch (sonuc) {
    case Sonuc::Giris:
        QCOMPARE(pencere->result(), int(QDialog::Accepted));
        QCOMPARE(kutular, QStringList());
        QCOMPARE(ortam.sonlandirma, guncellemeSonu);
        // In the "küçük harfle" row, "bayi" comes back as "BAYI".
        QCOMPARE(bilgi.ADI, ad.toUpper());
        QCOMPARE(bilgi.BILGISAYARID, bilgisayarId);
        QCOMPARE(bilgi.Disip, QStringLiteral("127.0.0.1"));
        QCOMPARE(bilgi.BilgiSayarAdi, BilgisayarAdiAl());
        QCOMPARE(bilgi.Icip, YerelIpAl());
        if (!konsolda.isEmpty())
            QCOMPARE(bilgi.CARINO, secilen);
        else
            QVERIFY(bilgi.CARINO > 0);
        QCOMPARE(ayarOku(QStringLiteral("isim")), ad.toUpper());
        break;
    case Sonuc::Hatali:
        QVERIFY(pencere->result() != QDialog::Accepted);
        QCOMPARE(kutular, QStringList{hataliGiris});
        QCOMPARE(ortam.kutular->shown().last().type, MsgDlgType::Warning);
        QCOMPARE(ortam.sonlandirma, guncellemeSonu);
        // After a refused login, the name field has focus with all its text selected, ready to be
        // retyped.
        QCOMPARE(pencere->focusWidget(), alan("adi"));
        QCOMPARE(alan("adi")->selectedText(), alan("adi")->text());
        break;
    case Sonuc::Sonlandi:
        QCOMPARE(ortam.sonlandirma, 1);
        QVERIFY(pencere->result() != QDialog::Accepted);
        QCOMPARE(kutular, QStringList());
        break;
    }
    // Only rows that opened the request form expect exactly one opened address. It is built from
    // the web address, with carino=0 and the row's computer ID.
    if (acilanlar.contains(QStringLiteral("formistekyeni"))) {
        QCOMPARE(acilanAdresler.Adresler().size(), 1);
        QCOMPARE(acilanAdresler.Adresler().first(),
                 QUrl(WebAdresi() + QStringLiteral("formmailgonder.aspx?carino=0&kullanici= &id=")
                      + bilgisayarId));
    }
}

// The server refuses a computer after too many failed tries: its words in a warning, the
// login usable again, nothing remembered.
void GirisTest::kilitliBilgisayar() {
    QSqlQuery kilit(sunucu.veritabani());
    // The lock row is written before the window opens.
    QVERIFY(kilit.exec(QStringLiteral("INSERT INTO GIRIS_KILIDI (ANAHTAR, BITIS) VALUES "
                                      "('bilgisayar:E2E-BAYI', 9000000000000)")));
    girisAc();
    GirisYaz(pencere.get(), QStringLiteral("BAYI"), QStringLiteral("1234"));
    QTRY_VERIFY_WITH_TIMEOUT(bitti(), 20000);
    // The lock is removed before the checks, so a failing comparison below cannot leave it in
    // place for later tests.
    QVERIFY(kilit.exec(QStringLiteral("DELETE FROM GIRIS_KILIDI")));
    QVERIFY(pencere->result() != QDialog::Accepted);
    QCOMPARE(ortam.kutular->shownTexts(),
             QStringList{QString::fromUtf8(
                 "Çok fazla hatalı deneme. Lütfen 15 dakika sonra tekrar deneyin.")});
    QCOMPARE(ortam.kutular->shown().last().type, MsgDlgType::Warning);
    // The refused login leaves no settings file behind.
    QVERIFY(!QFile::exists(ortam.ayarDosyasi()));
    QCOMPARE(pencere->focusWidget(), alan("adi"));
}

void GirisTest::bosAlanlaEnter_data() {
    QTest::addColumn<QString>("ad");
    // enterAlani names the field Enter is pressed in. An empty mesaj means no box is expected.
    // odak names the field that must have focus afterwards.
    QTest::addColumn<QString>("enterAlani");
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<QString>("odak");

    QTest::newRow("boş ad") << ""
                            << "adi" << QString::fromUtf8("Lütfen kullanıcı adını giriniz !")
                            << "adi";
    // A name made only of spaces counts as empty.
    QTest::newRow("yalnız boşluk olan ad")
        << "   "
        << "adi" << QString::fromUtf8("Lütfen kullanıcı adını giriniz !") << "adi";
    // With a name typed in, Enter in the name field only moves on to the password, and no box
    // appears.
    QTest::newRow("adla Enter şifreye geçer") << "BAYI"
                                              << "adi" << QString() << "sifre";
    QTest::newRow("boş şifre") << "BAYI"
                               << "sifre"
                               << QString::fromUtf8("Lütfen kullanıcı şifresini giriniz !")
                               << "sifre";
}

void GirisTest::bosAlanlaEnter() {
    QFETCH(QString, ad);
    QFETCH(QString, enterAlani);
    QFETCH(QString, mesaj);
    QFETCH(QString, odak);
    girisAc();
    QTest::keyClicks(alan("adi"), ad);
    // In the "boş şifre" row, the name is typed but Enter is pressed in the still-empty password
    // field.
    QTest::keyClick(alan(qPrintable(enterAlani)), Qt::Key_Return);

    if (mesaj.isEmpty()) {
        QVERIFY(ortam.kutular->shown().isEmpty());
    } else {
        QCOMPARE(ortam.kutular->shown().size(), 1);
        const MessageBoxRequest &kutu = ortam.kutular->shown().first();
        QCOMPARE(kutu.kind, MessageBoxRequest::Kind::Plain);
        QCOMPARE(kutu.type, MsgDlgType::Warning);
        QCOMPARE(kutu.text, mesaj);
    }
    QCOMPARE(pencere->focusWidget(), alan(qPrintable(odak)));
    QCOMPARE(alan(qPrintable(odak))->selectedText(), alan(qPrintable(odak))->text());
    // Button1 stays enabled, which shows that no login was started.
    QVERIFY(pencere->findChild<QAbstractButton *>(QStringLiteral("Button1"))->isEnabled());
}

// Only the keys check for empty fields: the button asks the server, which does not know
// an empty name.
void GirisTest::girisDugmesiBosAlanlariDenetlemez() {
    girisAc();
    // Clicking with both fields empty goes to the server, which answers with the ordinary
    // wrong-login warning.
    pencere->findChild<QAbstractButton *>(QStringLiteral("Button1"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(bitti(), 20000);
    QCOMPARE(ortam.kutular->shown().size(), 1);
    QCOMPARE(ortam.kutular->shown().first().text, hataliGiris);
}

void GirisTest::beniHatirlaIkiAcilista() {
    // No file yet.
    ilkGiris();
    // Failures inside ilkGiris return only from ilkGiris, so this check stops the test at that
    // point.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(ayarOku(QStringLiteral("sifre")), QStringLiteral("1234"));
    QCOMPARE(ayarOku(QString::fromUtf8("hatırla")), QStringLiteral("1"));
    // The file holds the password, so owner read and write must be set and no group or other bits
    // at all.
    const QFile::Permissions izinler = QFile::permissions(ortam.ayarDosyasi());
    QVERIFY(izinler.testFlags(QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(
        !(izinler & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)));

    // Second start: filled in; this time without remembering.
    girisAc();
    QCOMPARE(alan("adi")->text(), QStringLiteral("BAYI"));
    QCOMPARE(alan("sifre")->text(), QStringLiteral("1234"));
    // The password is masked, one asterisk for each of its four characters.
    QCOMPARE(alan("sifre")->displayText(), QStringLiteral("****"));
    pencere->findChild<QCheckBox *>(QStringLiteral("benihatirla"))->setChecked(false);
    // Enter in the password field submits the login with the box now unchecked.
    QTest::keyClick(alan("sifre"), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(bitti(), 20000);
    QCOMPARE(pencere->result(), int(QDialog::Accepted));
    // Only the flag changes here. The third start shows that the name and password are still
    // stored.
    QCOMPARE(ayarOku(QString::fromUtf8("hatırla")), QStringLiteral("0"));

    // Third start: empty fields, although the file still holds both.
    girisAc();
    QCOMPARE(alan("adi")->text(), QString());
    QCOMPARE(alan("sifre")->text(), QString());
    QVERIFY(!pencere->findChild<QCheckBox *>(QStringLiteral("benihatirla"))->isChecked());
    QCOMPARE(ayarOku(QStringLiteral("isim")), QStringLiteral("BAYI"));
    QCOMPARE(ayarOku(QStringLiteral("sifre")), QStringLiteral("1234"));
}

void GirisTest::bozukAyarDosyasiYokSayilir() {
    QFile bozuk(ortam.ayarDosyasi());
    QVERIFY(bozuk.open(QIODevice::WriteOnly));
    // The explicit length keeps the bytes after the embedded NUL: "isim=" is 5, the four raw bytes
    // make 9, and " ikili veri" brings it to 20.
    bozuk.write(QByteArray("isim=\xff\xfe\0\x01 ikili veri", 20));
    bozuk.close();

    // ilkGiris expects empty fields and a working login that writes the name again, so the broken
    // file is neither used nor a blocker.
    ilkGiris();
}

// Eleven tries, each failure in its own box, then the login's own message; the window is
// usable again.
void GirisTest::sunucuyaUlasilamaz() {
    // The wait given to setBaglantiBeklemesi does nothing, so the retries run without delay.
    setBaglantiBeklemesi([](std::chrono::milliseconds) {});
    bag->setPort(kapaliPort());
    girisAc();
    GirisYaz(pencere.get(), QStringLiteral("BAYI"), QStringLiteral("1234"));
    QTRY_VERIFY_WITH_TIMEOUT(bitti(), 20000);

    const QList<MessageBoxRequest> &kutular = ortam.kutular->shown();
    // The count is the 11 failure boxes plus the login's own error dialog.
    QCOMPARE(kutular.size(), 12);
    for (int i = 0; i < 11; ++i) {
        QCOMPARE(kutular.at(i).kind, MessageBoxRequest::Kind::Plain);
        QVERIFY(!kutular.at(i).text.isEmpty());
    }
    QCOMPARE(kutular.last().kind, MessageBoxRequest::Kind::Dialog);
    QCOMPARE(kutular.last().type, MsgDlgType::Error);
    QCOMPARE(kutular.last().text, QString::fromUtf8("Bağlantı Kurulamadı !"));
    QVERIFY(pencere->result() != QDialog::Accepted);
    QCOMPARE(ortam.sonlandirma, 0);
    // The button text and the hidden animation show that the login is back to idle.
    QCOMPARE(pencere->findChild<QAbstractButton *>(QStringLiteral("Button1"))->text(),
             QString::fromUtf8("Giriş!"));
    QVERIFY(pencere->findChild<QLabel *>(QStringLiteral("RxGIFAnimator1"))->isHidden());
    QCOMPARE(pencere->focusWidget(), alan("adi"));
    QVERIFY(!QFile::exists(ortam.ayarDosyasi()));
}

void GirisTest::vazgecSonlandirir() {
    girisAc();
    pencere->findChild<QAbstractButton *>(QStringLiteral("Button2"))->click();
    // Button2 ends the process at once, so the count is already 1 without waiting.
    QCOMPARE(ortam.sonlandirma, 1);
}

// The login's contact block names the firm the client is built for, and the server's firm
// settings, which the documents, banners and running text show, name the same firm.
void GirisTest::tekFirma() {
    girisAc();
    // The block has three lines: the firm's name, its address and a contact line.
    const QStringList blok =
        pencere->findChild<QLabel *>(QStringLiteral("RxLabel1"))->text().split(u'\n');
    QCOMPARE(blok.size(), 3);
    // ayar returns an empty string when the query fails or the key has no row.
    const auto ayar = [this](const char *anahtar) {
        QSqlQuery q(sunucu.veritabani());
        q.prepare(QStringLiteral("SELECT DEGER FROM AYAR WHERE ANAHTAR = ?"));
        q.addBindValue(QLatin1String(anahtar));
        return q.exec() && q.next() ? q.value(0).toString() : QString();
    };
    const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    // The label may use mixed case. Uppercasing in the Turkish locale maps i to İ, matching the
    // stored name.
    QCOMPARE(turkce.toUpper(blok.at(0)), ayar("FIRMAADI"));
    QCOMPARE(blok.at(1), ayar("FIRMAADRESI"));
    // Everything after the first "  ·  " in the contact line must end the stored phone number.
    QVERIFY2(ayar("FIRMATELEFON").endsWith(blok.at(2).section(QString::fromUtf8("  ·  "), 1)),
             qPrintable(blok.at(2)));
    // The first word after the first '@' in the contact line must end the stored web address.
    QVERIFY(ayar("FIRMAWEB").endsWith(blok.at(2).section(u'@', 1).section(u' ', 0, 0)));
    // The running text must contain the name of the firm the client is built for.
    QVERIFY(ayar("KAYANYAZI").contains(FirmaKimligi::Oku().ad));
}

QTEST_MAIN(GirisTest)
#include "tst_giris.moc"
