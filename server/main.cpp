// varnelb2b-server: the distributor's application server.
//   init      create or migrate the database, optionally with demo data
//   register  let a user log in from a computer
//   serve     answer the client's calls

#include "BilgisayarKaydi.h"
#include "DemoVeri.h"
#include "MachineIdentity.h"
#include "SemaGocu.h"
#include "SunucuKomutu.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

#include <memory>

namespace {

constexpr int HataYok = 0;
constexpr int CalismaHatasi = 1;  // the database or the work failed
constexpr int KullanimHatasi = 2; // bad command line

const QString kullanim = QStringLiteral(
    "usage:\n"
    "  varnelb2b-server init [--db URL] [--demo [--items N] [--seed S]]\n"
    "  varnelb2b-server register [--db URL] --user NAME (--computer-id ID | --this-computer)\n"
    "  varnelb2b-server serve [--db URL] [--listen ADDR] [--port 9090] [--web-port P]\n"
    "                         [--session-timeout MIN] [--session-lifetime MIN] [--row-limit N]\n"
    "                         [--tls-cert FILE --tls-key FILE] [--workers N]\n"
    "                         [--max-connections N] [--max-connections-per-address N]\n"
    "URL: sqlite:PATH or postgresql://user:password@host:port/database\n");

QTextStream &cikti() {
    static QTextStream akis(stdout);
    return akis;
}

QTextStream &hata() {
    static QTextStream akis(stderr);
    return akis;
}

int kullanimHatasi(const QString &neden) {
    hata() << "varnelb2b-server: " << neden << "\n" << kullanim;
    return KullanimHatasi;
}

QCommandLineOption dbSecenegi() {
    return {QStringLiteral("db"), QStringLiteral("The database address."), QStringLiteral("URL"),
            VeritabaniAdresi::varsayilan()};
}

// Parses the options after the command word; an empty text when they are fine.
QString coz(QCommandLineParser &ayristirici, const QStringList &argumanlar) {
    if (!ayristirici.parse(argumanlar))
        return ayristirici.errorText();
    if (!ayristirici.positionalArguments().isEmpty())
        return QStringLiteral("unexpected argument \"%1\"")
            .arg(ayristirici.positionalArguments().first());
    return {};
}

// A whole number in [enAz, enCok] from an option, or nothing.
std::optional<qint64> sayi(const QString &metin, qint64 enAz, qint64 enCok) {
    bool tamam = false;
    const qint64 deger = metin.toLongLong(&tamam);
    if (!tamam || deger < enAz || deger > enCok)
        return std::nullopt;
    return deger;
}

int init(const QStringList &argumanlar) {
    QCommandLineParser a;
    const QCommandLineOption db = dbSecenegi();
    const QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("Fill in demo data."));
    const QCommandLineOption adet(QStringLiteral("items"), QStringLiteral("Demo stock items."),
                                  QStringLiteral("N"), QStringLiteral("20000"));
    const QCommandLineOption tohum(QStringLiteral("seed"), QStringLiteral("Demo seed."),
                                   QStringLiteral("S"), QStringLiteral("1"));
    a.addOptions({db, demo, adet, tohum});
    if (const QString neden = coz(a, argumanlar); !neden.isEmpty())
        return kullanimHatasi(neden);
    if (!a.isSet(demo) && (a.isSet(adet) || a.isSet(tohum)))
        return kullanimHatasi(QStringLiteral("--items and --seed go with --demo"));
    const auto stokSayisi = sayi(a.value(adet), 1, 10000000);
    if (!stokSayisi)
        return kullanimHatasi(QStringLiteral("--items takes a whole number from 1 to 10000000"));
    const auto tohumDegeri = sayi(a.value(tohum), 0, std::numeric_limits<qint64>::max());
    if (!tohumDegeri)
        return kullanimHatasi(QStringLiteral("--seed takes a whole number of 0 or more"));

    const Veritabani veritabani(a.value(db));
    const int surum = SemaGocu::uygula(veritabani);
    cikti() << "database " << veritabani.adres().gorunen() << " at schema version " << surum
            << "\n";
    if (a.isSet(demo)) {
        DemoVeri::Ayarlar ayarlar;
        ayarlar.stokSayisi = int(*stokSayisi);
        ayarlar.tohum = quint64(*tohumDegeri);
        DemoVeri::olustur(veritabani, ayarlar, [](const QString &adim) {
            cikti() << "demo: " << adim << "\n";
            cikti().flush();
        });
        cikti() << "demo data written; users BAYI, DEPO, KAMPANYASIZ, TEMSILCI, YETKILI "
                   "(password 1234)\n";
    }
    return HataYok;
}

int kaydet(const QStringList &argumanlar) {
    QCommandLineParser a;
    const QCommandLineOption db = dbSecenegi();
    const QCommandLineOption kullanici(
        QStringLiteral("user"), QStringLiteral("The user's login name."), QStringLiteral("NAME"));
    const QCommandLineOption kimlik(QStringLiteral("computer-id"),
                                    QStringLiteral("The computer ID."), QStringLiteral("ID"));
    const QCommandLineOption buBilgisayar(QStringLiteral("this-computer"),
                                          QStringLiteral("This computer's ID."));
    a.addOptions({db, kullanici, kimlik, buBilgisayar});
    if (const QString neden = coz(a, argumanlar); !neden.isEmpty())
        return kullanimHatasi(neden);
    if (a.value(kullanici).isEmpty())
        return kullanimHatasi(QStringLiteral("register needs --user NAME"));
    if (a.isSet(kimlik) == a.isSet(buBilgisayar))
        return kullanimHatasi(
            QStringLiteral("register needs either --computer-id ID or --this-computer"));
    const QString bilgisayarId = a.isSet(kimlik) ? a.value(kimlik).trimmed() : BilgisayarIdAl();
    if (bilgisayarId.isEmpty()) {
        hata() << "varnelb2b-server: "
               << (a.isSet(kimlik) ? "the computer ID is empty\n"
                                   : "this computer's ID could not be read (no disk serial and no "
                                     "network adapter)\n");
        return a.isSet(kimlik) ? KullanimHatasi : CalismaHatasi;
    }

    const Veritabani veritabani(a.value(db));
    if (veritabani.adres().dosyaYok() || SemaGocu::surum(veritabani) != SemaGocu::guncelSurum()) {
        hata() << "varnelb2b-server: the database is not initialised; run varnelb2b-server init\n";
        return CalismaHatasi;
    }
    BilgisayarKaydi::kaydet(veritabani, a.value(kullanici), bilgisayarId);
    cikti() << "computer " << bilgisayarId << " registered for " << a.value(kullanici) << "\n";
    return HataYok;
}

int sun(const QStringList &argumanlar) {
    return SunucuKomutu::calistir(argumanlar);
}

} // namespace

int main(int argc, char *argv[]) {
    // The demo draws its pictures with Qt Gui; no display is needed for that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication uygulama(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varnelb2b-server"));

    QStringList argumanlar = QCoreApplication::arguments();
    if (argumanlar.size() < 2)
        return kullanimHatasi(QStringLiteral("no command given"));
    const QString komut = argumanlar.takeAt(1);
    if (argumanlar.contains(QLatin1String("--help")) || argumanlar.contains(QLatin1String("-h"))) {
        cikti() << kullanim;
        return HataYok;
    }
    try {
        if (komut == QLatin1String("init"))
            return init(argumanlar);
        if (komut == QLatin1String("register"))
            return kaydet(argumanlar);
        if (komut == QLatin1String("serve"))
            return sun(argumanlar);
        if (komut == QLatin1String("--help") || komut == QLatin1String("help")) {
            cikti() << kullanim;
            return HataYok;
        }
    } catch (const VeritabaniHatasi &h) {
        hata() << "varnelb2b-server: " << h.metin() << "\n";
        return CalismaHatasi;
    }
    return kullanimHatasi(QStringLiteral("unknown command \"%1\"").arg(komut));
}
