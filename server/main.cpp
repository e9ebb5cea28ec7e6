// varnelb2b-server: the distributor's application server and the operator's commands.

#include "AnahtarKomutu.h"
#include "BilgisayarKaydi.h"
#include "BilgisayarKomutu.h"
#include "DemoVeri.h"
#include "DisaAktarmaKomutu.h"
#include "IceAktarmaKomutu.h"
#include "IstekKomutu.h"
#include "KomutOrtami.h"
#include "KullaniciKomutu.h"
#include "MachineIdentity.h"
#include "ProgramSurumu.h"
#include "SemaGocu.h"
#include "SunucuKomutu.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"
#include "YayinKomutu.h"
#include "YedekKomutu.h"

#include <QGuiApplication>

using namespace KomutOrtami;

namespace {

const QString initKullanim = QStringLiteral(
    "  varnelb2b-server init [--db URL] [--demo [--items N] [--customers N] [--seed S]]\n");
const QString registerKullanim = QStringLiteral(
    "  varnelb2b-server register [--db URL] --user NAME (--computer-id ID | --this-computer)\n");
const QString serveKullanim = QStringLiteral(
    "  varnelb2b-server serve [--db URL] [--listen ADDR] [--port 9090] [--web-port P]\n"
    "                         [--config FILE] [--session-timeout MIN] [--session-lifetime MIN]\n"
    "                         [--row-limit N] [--over-limit warn|refuse]\n"
    "                         [--tls-cert FILE --tls-key FILE] [--workers N]\n"
    "                         [--max-connections N] [--max-connections-per-address N]\n"
    "                         [--trusted-proxy ADDR[,ADDR...]]\n"
    "                         [--smtp URL --mail-to ADDR [--smtp-user USER]\n"
    "                          [--smtp-password-file FILE] [--mail-from ADDR] [--mail-retry SEC]]\n"
    "    --config FILE reads options from \"key = value\" lines (a key is an option's name\n"
    "    without its dashes, '#' starts a comment); the command line wins over the file.\n"
    "    --trusted-proxy names the balancers in front: a call through one counts against\n"
    "    the client address it puts last into X-Forwarded-For.\n"
    "    --smtp mails every stored request (dealers' mails, password-change and registration\n"
    "    requests) to the firm's address; without --smtp-password-file the password comes from\n"
    "    the environment variable VARNEL_SMTP_PASSWORD.\n");
const QString adresKullanim =
    QStringLiteral("URL: sqlite:PATH or postgresql://user:password@host:port/database\n");

int init(const QStringList &argumanlar) {
    const QString komut = QStringLiteral("init");
    QCommandLineParser a;
    const QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("Fill in demo data."));
    const QCommandLineOption adet(QStringLiteral("items"), QStringLiteral("Demo stock items."),
                                  QStringLiteral("N"), QStringLiteral("20000"));
    const QCommandLineOption cari(QStringLiteral("customers"), QStringLiteral("Demo customers."),
                                  QStringLiteral("N"), QStringLiteral("50"));
    const QCommandLineOption tohum(QStringLiteral("seed"), QStringLiteral("Demo seed."),
                                   QStringLiteral("S"), QStringLiteral("1"));
    a.addOptions({dbSecenegi(), demo, adet, cari, tohum});
    if (const QString neden = coz(a, argumanlar, 0); !neden.isEmpty())
        return kullanimHatasi(komut, neden, initKullanim);
    if (!a.isSet(demo) && (a.isSet(adet) || a.isSet(cari) || a.isSet(tohum)))
        return kullanimHatasi(
            komut, QStringLiteral("--items, --customers and --seed go with --demo"), initKullanim);
    const auto stokSayisi = sayi(a.value(adet), 1, 10000000);
    if (!stokSayisi)
        return kullanimHatasi(
            komut, QStringLiteral("--items takes a whole number from 1 to 10000000"), initKullanim);
    const auto cariSayisi = sayi(a.value(cari), 50, 100000);
    if (!cariSayisi)
        return kullanimHatasi(komut,
                              QStringLiteral("--customers takes a whole number from 50 to 100000"),
                              initKullanim);
    const auto tohumDegeri = sayi(a.value(tohum), 0, std::numeric_limits<qint64>::max());
    if (!tohumDegeri)
        return kullanimHatasi(komut, QStringLiteral("--seed takes a whole number of 0 or more"),
                              initKullanim);

    const Veritabani veritabani(a.value(QStringLiteral("db")));
    const int surum = SemaGocu::uygula(veritabani);
    cikti() << "database " << veritabani.adres().gorunen() << " at schema version " << surum
            << "\n";
    if (a.isSet(demo)) {
        DemoVeri::Ayarlar ayarlar;
        ayarlar.stokSayisi = int(*stokSayisi);
        ayarlar.cariSayisi = int(*cariSayisi);
        ayarlar.tohum = quint64(*tohumDegeri);
        DemoVeri::olustur(veritabani, ayarlar, [](const QString &adim) {
            cikti() << "demo: " << adim << "\n";
            cikti().flush();
        });
        cikti() << "demo data written; users BAYI, DEPO, KAMPANYASIZ, TEMSILCI, YETKILI "
                   "(password 1234)\n";
    }
    return Tamam;
}

int kaydet(const QStringList &argumanlar) {
    const QString komut = QStringLiteral("register");
    QCommandLineParser a;
    const QCommandLineOption kullanici(
        QStringLiteral("user"), QStringLiteral("The user's login name."), QStringLiteral("NAME"));
    const QCommandLineOption kimlik(QStringLiteral("computer-id"),
                                    QStringLiteral("The computer ID."), QStringLiteral("ID"));
    const QCommandLineOption buBilgisayar(QStringLiteral("this-computer"),
                                          QStringLiteral("This computer's ID."));
    a.addOptions({dbSecenegi(), kullanici, kimlik, buBilgisayar});
    if (const QString neden = coz(a, argumanlar, 0); !neden.isEmpty())
        return kullanimHatasi(komut, neden, registerKullanim);
    if (a.value(kullanici).isEmpty())
        return kullanimHatasi(komut, QStringLiteral("register needs --user NAME"),
                              registerKullanim);
    if (a.isSet(kimlik) == a.isSet(buBilgisayar))
        return kullanimHatasi(
            komut, QStringLiteral("register needs either --computer-id ID or --this-computer"),
            registerKullanim);
    const QString bilgisayarId = a.isSet(kimlik) ? a.value(kimlik).trimmed() : BilgisayarIdAl();
    if (bilgisayarId.isEmpty()) {
        if (a.isSet(kimlik))
            return kullanimHatasi(komut, QStringLiteral("the computer ID is empty"),
                                  registerKullanim);
        return isHatasi(komut, QStringLiteral("this computer's ID could not be read (no disk "
                                              "serial and no network adapter)"));
    }
    const auto vt = hazirVeritabani(a.value(QStringLiteral("db")));
    BilgisayarKaydi::kaydet(*vt, a.value(kullanici), bilgisayarId);
    cikti() << "computer " << bilgisayarId << " registered for " << a.value(kullanici) << "\n";
    return Tamam;
}

struct Komut {
    QString ad;
    const QString &kullanim;
    int (*calistir)(const QStringList &);
};

const QList<Komut> &komutlar() {
    static const QList<Komut> liste{
        {QStringLiteral("init"), initKullanim, init},
        {QStringLiteral("register"), registerKullanim, kaydet},
        {QStringLiteral("serve"), serveKullanim, SunucuKomutu::calistir},
        {QStringLiteral("user"), KullaniciKomutu::kullanim, KullaniciKomutu::calistir},
        {QStringLiteral("computer"), BilgisayarKomutu::kullanim, BilgisayarKomutu::calistir},
        {QStringLiteral("requests"), IstekKomutu::kullanim, IstekKomutu::calistir},
        {QStringLiteral("publish"), YayinKomutu::kullanim, YayinKomutu::yayinla},
        {QStringLiteral("unpublish"), YayinKomutu::kaldirKullanim, YayinKomutu::kaldir},
        {QStringLiteral("import"), IceAktarmaKomutu::kullanim, IceAktarmaKomutu::calistir},
        {QStringLiteral("export"), DisaAktarmaKomutu::kullanim, DisaAktarmaKomutu::calistir},
        {QStringLiteral("keygen"), AnahtarKomutu::kullanim, AnahtarKomutu::calistir},
        {QStringLiteral("backup"), YedekKomutu::kullanim, YedekKomutu::al},
        {QStringLiteral("restore"), YedekKomutu::geriKullanim, YedekKomutu::geriYukle},
    };
    return liste;
}

QString butunKullanim() {
    QString metin = QStringLiteral("usage:\n");
    for (const Komut &k : komutlar())
        metin += k.kullanim;
    return metin + adresKullanim;
}

} // namespace

int main(int argc, char *argv[]) {
    // The demo draws its pictures with Qt Gui; no display is needed for that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication uygulama(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varnelb2b-server"));

    QStringList argumanlar = QCoreApplication::arguments();
    if (argumanlar.size() < 2) {
        hata() << "varnelb2b-server: no command given\n" << butunKullanim();
        return KullanimHatasi;
    }
    const QString ad = argumanlar.takeAt(1);
    const auto komut = std::find_if(komutlar().cbegin(), komutlar().cend(),
                                    [&](const Komut &k) { return k.ad == ad; });
    const bool yardim =
        argumanlar.contains(QLatin1String("--help")) || argumanlar.contains(QLatin1String("-h"));
    if (ad == QLatin1String("--version")) {
        cikti() << "varnelb2b-server " << ProgramSurumuMetni() << "\n";
        return Tamam;
    }
    if (ad == QLatin1String("--help") || ad == QLatin1String("-h") || ad == QLatin1String("help")
        || (yardim && komut == komutlar().cend())) {
        cikti() << butunKullanim();
        return Tamam;
    }
    if (komut == komutlar().cend()) {
        hata() << "varnelb2b-server: unknown command \"" << ad << "\"\n" << butunKullanim();
        return KullanimHatasi;
    }
    if (yardim) {
        cikti() << "usage:\n" << komut->kullanim << adresKullanim;
        return Tamam;
    }
    try {
        return komut->calistir(argumanlar);
    } catch (const VeritabaniHatasi &h) {
        return isHatasi(ad, h.metin());
    }
}
