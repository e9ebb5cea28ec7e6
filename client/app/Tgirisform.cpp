/*
 * Runs the login window: the constructor builds the form, and FormCreate reads the computer id and
 * any remembered name and password. Button1, or Enter in the password field, starts a chain of
 * background steps: the address lookup, then GirisKontrol, then SifreKontrol. Each step is started
 * with ArkaPlan and finished on the GUI thread through Await, guarded by a QPointer to the window.
 * Each finishing step either goes on, or shows a message and reopens the form through GirisAcik,
 * or accepts the dialog. The connection and the session record are references to the caller's
 * objects and are written in place, one step at a time.
 */
#include "Tgirisform.h"

#include "ArkaPlan.h"
#include "BuyukHarfDogrulayici.h"
#include "FirmaKimligi.h"
#include "IniFile.h"
#include "IstemciAyarlari.h"
#include "MesajGoster.h"
#include "MessageBoxes.h"
#include "MusteriTipi.h"
#include "ProgramiSonlandir.h"

#include <MachineIdentity.h>
#include <ProgramSurumu.h>
#include <ServerError.h>
#include <SunucuCagir.h>
#include <TSonucBilgisi.h>
#include <Tdosyaindir.h>
#include <Tformistekyeni.h>
#include <Tseccari.h>
#include <UserPaths.h>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace {
// The INI section that AyarOku reads and AyarKaydet writes; it holds the name, the password and
// the remember flag.
const QString bolum = QStringLiteral("kullanici");

QString hatirlaAnahtari() {
    return QString::fromUtf8("hatırla");
}
} // namespace

Tgirisform::Tgirisform(Connection &bagim, TSonucBilgisi &Bilgim)
    // A window of its own with only a close box: it stands in the taskbar while the main
    // window is not shown yet.
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint)
    , bagim(bagim)
    , Bilgim(Bilgim)
    , Image1(new QLabel(this))
    , Label1(new QLabel(QString::fromUtf8(" Kullanıcı Adı:"), this))
    , Label2(new QLabel(QString::fromUtf8(" Şifre:"), this))
    , adi(new QLineEdit(this))
    , sifre(new QLineEdit(this))
    , benihatirla(new QCheckBox(QString::fromUtf8("Beni hatırla"), this))
    , Button1(new QPushButton(QString::fromUtf8("Giriş"), this))
    , Button2(new QPushButton(QString::fromUtf8("Vazgeç"), this))
    , RxGIFAnimator1(new QLabel(this))
    , RxLabel1(new QLabel(this)) {
    setObjectName(QStringLiteral("girisform"));
    setWindowTitle(QString::fromUtf8("Giriş"));
    // The size is fixed before Image1 is placed, because the background takes both rect() and
    // size() from it.
    setFixedSize(368, 550);

    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    Image1->setPixmap(QIcon(QStringLiteral(":/giris-arka.svg")).pixmap(size()));
    // Keeps the background under the logo, the card and the contact line that the layout places on
    // top.
    Image1->lower();

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setPixmap(QIcon(QStringLiteral(":/logo.svg")).pixmap(QSize(270, 84)));
    logo->setAlignment(Qt::AlignCenter);

    RxLabel1->setObjectName(QStringLiteral("RxLabel1"));
    RxLabel1->setAlignment(Qt::AlignCenter);
    const FirmaKimligi &firma = FirmaKimligi::Oku();
    RxLabel1->setText(firma.unvan + u'\n' + firma.adres + u'\n' + firma.eposta
                      + QString::fromUtf8("  ·  ") + firma.telefon);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(24, 40, 24, 14);
    duzen->addWidget(logo);
    duzen->addSpacing(46);
    duzen->addWidget(KartKur());
    duzen->addStretch();
    duzen->addWidget(RxLabel1);

    // Runs last because AyarOku writes into the line edits and the check box, so they must already
    // exist.
    FormCreate();
}

QWidget *Tgirisform::KartKur() {
    auto *kart = new QWidget(this);
    kart->setObjectName(QStringLiteral("girisKarti"));
    kart->setAttribute(Qt::WA_StyledBackground);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setProperty("alanEtiketi", true);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setProperty("alanEtiketi", true);
    adi->setObjectName(QStringLiteral("adi"));
    adi->setValidator(new BuyukHarfDogrulayici(adi));
    // With the filter, Enter in either field reaches eventFilter before the line edit handles it.
    adi->installEventFilter(this);
    sifre->setObjectName(QStringLiteral("sifre"));
    sifre->setValidator(new BuyukHarfDogrulayici(sifre));
    sifre->setEchoMode(QLineEdit::Password);
    // Each letter shows as "*", whatever mask the platform's style would draw.
    sifre->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    sifre->installEventFilter(this);
    benihatirla->setObjectName(QStringLiteral("benihatirla"));
    benihatirla->setChecked(true);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setProperty("birincil", true);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Turned off so that no button becomes the dialog's default; otherwise Enter in a field could
    // click one as well as run eventFilter's handling.
    for (QPushButton *dugme : {Button1, Button2})
        dugme->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &Tgirisform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tgirisform::Button2Click);

    RxGIFAnimator1->setObjectName(QStringLiteral("RxGIFAnimator1"));
    RxGIFAnimator1->setMovie(new QMovie(QStringLiteral(":/bekle.gif"), {}, RxGIFAnimator1));
    RxGIFAnimator1->setFixedSize(28, 27);
    RxGIFAnimator1->hide();

    auto *izgara = new QGridLayout(kart);
    izgara->setContentsMargins(18, 16, 18, 18);
    izgara->setVerticalSpacing(6);
    izgara->addWidget(Label1, 0, 0, 1, 2);
    izgara->addWidget(adi, 1, 0, 1, 2);
    izgara->addItem(new QSpacerItem(0, 6), 2, 0);
    izgara->addWidget(Label2, 3, 0, 1, 2);
    izgara->addWidget(sifre, 4, 0, 1, 2);
    izgara->addWidget(benihatirla, 5, 0);
    izgara->addWidget(RxGIFAnimator1, 5, 1, Qt::AlignRight);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(Button1, 1);
    dugmeler->addWidget(Button2);
    izgara->addItem(new QSpacerItem(0, 8), 6, 0);
    izgara->addLayout(dugmeler, 7, 0, 1, 2);
    return kart;
}

QString Tgirisform::AyarDosyasi() {
    return AyarKlasoru() + QStringLiteral("/ayar.ini");
}

void Tgirisform::FormCreate() {
    // Read once here; the background jobs get copies of it rather than reading the member from
    // another thread.
    idsi = BilgisayarIdAl();
    AyarOku();
    adi->setFocus();
}

// A file that cannot be read as INI text counts as no file.
void Tgirisform::AyarOku() {
    const std::optional<IniFile> ayar = IniFile::load(AyarDosyasi());
    if (!ayar)
        return;
    // The default is true, so a file without the key counts as remember on.
    benihatirla->setChecked(ayar->readBool(bolum, hatirlaAnahtari(), true));
    // With remember off, the fields stay empty, even though AyarKaydet still writes the name and
    // password.
    if (!benihatirla->isChecked())
        return;
    adi->setText(ayar->readString(bolum, QStringLiteral("isim")));
    sifre->setText(ayar->readString(bolum, QStringLiteral("sifre")));
}

void Tgirisform::AyarKaydet() {
    // Loading first keeps any other sections and keys in the file; a missing or unreadable file
    // starts from an empty one.
    IniFile ayar = IniFile::load(AyarDosyasi()).value_or(IniFile());
    ayar.writeString(bolum, QStringLiteral("isim"), adi->text());
    ayar.writeString(bolum, QStringLiteral("sifre"), sifre->text());
    ayar.writeBool(bolum, hatirlaAnahtari(), benihatirla->isChecked());
    QString hata;
    // A failed save is only reported, and the login goes on.
    if (!ayar.save(AyarDosyasi(), &hata))
        MessageBoxes::showError(hata);
}

bool Tgirisform::eventFilter(QObject *nesne, QEvent *olay) {
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            // Every branch returns true, so the line edit never sees the Enter, whether or not the
            // field was empty.
            if (nesne == adi)
                return adiKeyDown();
            if (nesne == sifre)
                return sifreKeyDown();
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

// Escape does not close the login: only "Vazgeç" and the close box end it.
void Tgirisform::keyPressEvent(QKeyEvent *olay) {
    if (olay->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(olay);
}

bool Tgirisform::adiKeyDown() {
    // A field holding only blanks counts as empty, and focus stays on it.
    if (adi->text().trimmed().isEmpty()) {
        BosAlanUyarisi(adi, QString::fromUtf8("Lütfen kullanıcı adını giriniz !"));
        return true;
    }
    sifre->setFocus();
    sifre->selectAll();
    return true;
}

// While a login runs, Enter starts no second one.
bool Tgirisform::sifreKeyDown() {
    if (sifre->text().trimmed().isEmpty()) {
        BosAlanUyarisi(sifre, QString::fromUtf8("Lütfen kullanıcı şifresini giriniz !"));
        return true;
    }
    // Button1 is disabled from the click until GirisAcik or accept, so this check is what keeps a
    // second login from starting.
    if (Button1->isEnabled())
        Button1Click();
    return true;
}

void Tgirisform::BosAlanUyarisi(QLineEdit *alan, const QString &mesaj) {
    QApplication::beep();
    MessageBoxes::showPlain(mesaj, MsgDlgType::Warning);
    alan->setFocus();
    alan->selectAll();
}

void Tgirisform::Button1Click() {
    Button1->setText(QString::fromUtf8("Bağlanıyor..."));
    Button1->setEnabled(false);
    MesgulGoster(true);
    // The result lives in a shared_ptr, so the job and the finishing lambda share it even if the
    // window is gone.
    auto adres = std::make_shared<QString>();
    // If the window is destroyed before the job ends, the finishing lambda does nothing.
    const QPointer<Tgirisform> pencere(this);
    ArkaPlan([adres] { *adres = DisIpAl(); })->Await([pencere, adres] {
        if (!pencere)
            return;
        // Only the caption comes back here; the button stays disabled for the steps that follow.
        pencere->Button1->setText(QString::fromUtf8("Giriş!"));
        pencere->MesgulGoster(false);
        pencere->Devamet(*adres);
    });
}

void Tgirisform::Button2Click() {
    // "Vazgeç" calls ProgramiSonlandir rather than reject.
    ProgramiSonlandir();
}

QString Tgirisform::DisIpAl() {
    return QStringLiteral("127.0.0.1");
}

void Tgirisform::Devamet(const QString &adres) {
    Bilgim.Disip = adres;
    // The host is set on the GUI thread before the job starts, so the job's clone of the
    // connection sees it.
    bagim.setHostName(SunucuAdi());
    auto dogrusonuc = std::make_shared<bool>(false);
    const QPointer<Tgirisform> pencere(this);
    // The connection and the record are captured by reference and must outlive the job; the
    // computer id is copied.
    ArkaPlan([dogrusonuc, &bag = bagim, &bilgi = Bilgim, id = idsi] {
        *dogrusonuc = GirisKontrol(bag, bilgi, id);
    })->Await([pencere, dogrusonuc] {
        if (pencere)
            pencere->GirisSonucu(*dogrusonuc);
    });
}

// On a pool thread, while the window waits in its modal loop: nothing else reads the
// session record meanwhile. The connection and the record are the main window's. The server
// answers only whether it knows this computer and which version it expects.
bool Tgirisform::GirisKontrol(const Connection &bagim, TSonucBilgisi &Bilgim, const QString &idsi) {
    std::optional<TSonucBilgisi> kayit;
    try {
        // A false return from KopyaIleCagir and any std::exception both end in false, so
        // GirisSonucu cannot tell them apart.
        if (!KopyaIleCagir(bagim, 0,
                           [&](TServerMethods1Client &vekil) { kayit = vekil.BuyukGetir(idsi); }))
            return false;
    } catch (const std::exception &) {
        return false;
    }
    // A call that succeeds but brings back no record is a failure too.
    if (!kayit)
        return false;
    // The server's record replaces the session record, and then this computer's own fields
    // overwrite whatever the server sent for them.
    Bilgim.Kopyala(*kayit);
    MakineAlanlariniYaz(Bilgim);
    return true;
}

void Tgirisform::MakineAlanlariniYaz(TSonucBilgisi &kayit) {
    kayit.BilgiSayarAdi = BilgisayarAdiAl();
    kayit.BilgisayarKullanici = KullaniciAdiAl();
    kayit.Icip = YerelIpAl();
    kayit.BILGISAYARID = BilgisayarIdAl();
    kayit.Disip = DisIpAl();
}

void Tgirisform::GirisSonucu(bool dogrusonuc) {
    MesgulGoster(false);
    if (!dogrusonuc) {
        MesajGoster(QString::fromUtf8("Bağlantı Kurulamadı !"), MsgDlgType::Error, {MsgDlgBtn::OK},
                    0, MsgDlgBtn::OK);
        GirisAcik();
        return;
    }
    // When the version differs, the update window runs modally, and afterwards the login carries
    // on regardless of its outcome.
    if (Bilgim.Version != ProgramSurumu())
        GuncellemeAc();
    // For an unknown computer the request form opens, then ProgramiSonlandir is called; the return
    // keeps the password from being sent.
    if (!Bilgim.Varmi) {
        IstekFormuAc(WebAdresi());
        ProgramiSonlandir();
        return;
    }
    SifreGonder();
}

// The name and password go to the server, which checks them; the busy animation runs again
// while it does. An empty one cannot match and is not sent.
void Tgirisform::SifreGonder() {
    // For example, an empty password gives {baglandi true, no record, no refusal};
    // SifreKontrolSonucu then shows the wrong name or password message without any server call.
    if (adi->text().isEmpty() || sifre->text().isEmpty()) {
        SifreKontrolSonucu({true, std::nullopt, QString()});
        return;
    }
    MesgulGoster(true);
    auto sonuc = std::make_shared<SifreSonucu>();
    const QPointer<Tgirisform> pencere(this);
    // The credentials are copied when the job starts, so typing in the fields meanwhile does not
    // change what is sent.
    ArkaPlan([sonuc, &bag = bagim,
              giris = SessionStore::Credentials{idsi, adi->text(), sifre->text()}] {
        *sonuc = SifreKontrol(bag, giris);
    })->Await([pencere, sonuc] {
        if (pencere)
            pencere->SifreKontrolSonucu(*sonuc);
    });
}

// On a pool thread, on a clone of the main window's connection.
Tgirisform::SifreSonucu Tgirisform::SifreKontrol(const Connection &bagim,
                                                 const SessionStore::Credentials &giris) {
    SifreSonucu sonuc;
    try {
        // When GirisYap throws ServerError, baglandi stays false but ret is set, and
        // SifreKontrolSonucu checks ret before baglandi, so the refusal text is what the user
        // sees.
        sonuc.baglandi = KopyaIleCagir(bagim, 0, [&](TServerMethods1Client &vekil) {
            sonuc.kayit = vekil.GirisYap(giris.computerId, giris.name, giris.password);
        });
    } catch (const ServerError &hata) {
        sonuc.ret = hata.message();
    } catch (const std::exception &) {
        sonuc.baglandi = false;
    }
    return sonuc;
}

void Tgirisform::SifreKontrolSonucu(const SifreSonucu &sonuc) {
    MesgulGoster(false);
    // The checks run in this order: the refusal, then the connection, then the record.
    if (!sonuc.ret.isEmpty()) {
        MesajGoster(sonuc.ret, MsgDlgType::Warning, {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
        GirisAcik();
        return;
    }
    if (!sonuc.baglandi) {
        MesajGoster(QString::fromUtf8("Bağlantı Kurulamadı !"), MsgDlgType::Error, {MsgDlgBtn::OK},
                    0, MsgDlgBtn::OK);
        GirisAcik();
        return;
    }
    // A record whose AKTIF is not 1 falls through to the same wrong name or password message as no
    // record at all.
    if (sonuc.kayit) {
        Bilgim.Kopyala(*sonuc.kayit);
        MakineAlanlariniYaz(Bilgim);
        // The settings are saved whenever the server returned a record, inactive accounts
        // included.
        AyarKaydet();
        if (Bilgim.AKTIF == 1) {
            // The credentials go into the shared SessionStore only for an active account, and
            // before any customer choice.
            SessionStore::shared().setCredentials({idsi, adi->text(), sifre->text()});
            if (TemsilciMi(Bilgim.MusteriTipi) && !CariSecimAc()) {
                ProgramiSonlandir();
                return;
            }
            accept();
            return;
        }
    }
    MesajGoster(QString::fromUtf8("Kullanıcı Adı ve Şifre Hatalı Lütfen Tekrar Deneyiniz !"),
                MsgDlgType::Warning, {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
    GirisAcik();
}

void Tgirisform::GirisAcik() {
    // Only Button1 is re-enabled here; the busy animation has already been stopped by the caller.
    Button1->setEnabled(true);
    adi->selectAll();
    adi->setFocus();
}

void Tgirisform::MesgulGoster(bool mesgul) {
    RxGIFAnimator1->setVisible(mesgul);
    // The animation runs only while the label is visible, so a hidden label costs no frames.
    mesgul ? RxGIFAnimator1->movie()->start() : RxGIFAnimator1->movie()->stop();
}

// False when the representative left without a choice. A call that fails in the console
// goes to the error box; the login is then usable again for another try.
bool Tgirisform::CariSecimAc() {
    try {
        // After GirisAcik, the exception is rethrown unchanged, so whatever handles it above still
        // sees it.
        return Tseccari::Sec(this, bagim, Bilgim);
    } catch (...) {
        GirisAcik();
        throw;
    }
}

void Tgirisform::GuncellemeAc() {
    // Runs modally, and GirisSonucu continues only after it closes.
    auto pencere = Tdosyaindir::Yeni(this, Bilgim.Version);
    pencere->exec();
}

void Tgirisform::IstekFormuAc(const QString &adres) {
    auto pencere = Tformistekyeni::Ac(this);
    pencere->setWindowTitle(FirmaKimligi::Oku().ad + QString::fromUtf8(" B2B İstek Formu"));
    // The computer id is appended to the query as it is, after carino=0 and a kullanici value of
    // one blank.
    pencere->Git(QUrl(adres + QStringLiteral("formmailgonder.aspx?carino=0&kullanici= &id=")
                      + BilgisayarIdAl()));
    pencere->exec();
}
