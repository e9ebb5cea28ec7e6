/*
 * Runs varnelb2b-server user. calistir declares every option, checks that options meant only for
 * add are not given with other subcommands, checks the NAME count, and then dispatches. Each
 * worker opens the database through hazirVeritabani, which throws if it is missing or outdated.
 * Account rules and storage are left to KullaniciHesabi. Password input comes from standard input
 * only after the command line and the database have been accepted.
 */
#include "KullaniciKomutu.h"

#include "BilgisayarKaydi.h"
#include "KomutOrtami.h"
#include "KullaniciHesabi.h"
#include "Sorgu.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"

using namespace KomutOrtami;

const QString KullaniciKomutu::kullanim = QStringLiteral(
    "  varnelb2b-server user add NAME [--db URL] [--role 0|1|2|3|4] (--customer CODE | --rep N)\n"
    "                        [--all-customers] [--mail ADDR] [--computer ID]...\n"
    "  varnelb2b-server user passwd NAME [--db URL]\n"
    "  varnelb2b-server user disable|enable NAME [--db URL]\n"
    "  varnelb2b-server user list [--db URL]\n"
    "Roles: 0 dealer, 3 dealer without order status, 4 dealer without campaigns (these need\n"
    "--customer), 1 sales representative, 2 representative with price rights (these need\n"
    "--rep; --all-customers lets one work for every customer). add and passwd read the\n"
    "password from standard input. Names and passwords are stored in upper case as the client\n"
    "sends them (i and ı both as I).\n");

namespace {

const QString komut = QStringLiteral("user");

// Every refusal in this file carries the user command's usage text and returns exit code 2.
int hatali(const QString &neden) {
    return kullanimHatasi(komut, neden, KullaniciKomutu::kullanim);
}

// The password from standard input, as the login will send it; empty when it is unusable.
std::optional<QString> sifreOku() {
    const QString sifre =
        gizliSatirOku(QStringLiteral("Password (stored in upper case, as the client sends it): "));
    // A password refused by KullaniciHesabi::sifreHatasi gives nothing. The callers turn that into
    // exit code 1, not a usage error.
    if (const QString neden = KullaniciHesabi::sifreHatasi(sifre); !neden.isEmpty()) {
        hata() << "varnelb2b-server user: " << neden << "\n";
        return std::nullopt;
    }
    return sifre;
}

int ekle(const QCommandLineParser &a, const QString &ad) {
    KullaniciHesabi::Yeni yeni;
    yeni.ad = ad;
    // --role defaults to "0", so a missing --role means a dealer.
    const auto rol = sayi(a.value(QStringLiteral("role")), 0, 4);
    if (!rol)
        return hatali(QStringLiteral("--role takes 0, 1, 2, 3 or 4"));
    yeni.rol = int(*rol);
    const bool temsilci = yeni.rol == 1 || yeni.rol == 2;
    // Representatives (roles 1 and 2) need --rep and must not have --customer; every other role
    // needs the reverse. For example, role 0 with --customer C passes. Role 1 with both --rep 5
    // and --customer C fails on the second test.
    if (temsilci != a.isSet(QStringLiteral("rep"))
        || temsilci == a.isSet(QStringLiteral("customer")))
        return hatali(temsilci ? QStringLiteral("a representative needs --rep N and no --customer")
                               : QStringLiteral("a dealer needs --customer CODE and no --rep"));
    if (a.isSet(QStringLiteral("all-customers")) && !temsilci)
        return hatali(QStringLiteral("--all-customers is for representatives"));
    // This is parsed even for dealers, where the empty value gives nothing and is ignored. The
    // range starts at 1, so --rep 0 is refused.
    const auto temsilciNo = sayi(a.value(QStringLiteral("rep")), 1, 2147483647);
    if (temsilci && !temsilciNo)
        return hatali(QStringLiteral("--rep takes a representative's number"));
    yeni.temsilci = temsilci ? int(*temsilciNo) : 0;
    yeni.cariKod = a.value(QStringLiteral("customer"));
    yeni.tumCariler = a.isSet(QStringLiteral("all-customers"));
    yeni.mail = a.value(QStringLiteral("mail"));
    yeni.bilgisayarlar = a.values(QStringLiteral("computer"));

    // The database is opened before the password prompt, so a missing or outdated database fails
    // before anyone types a password.
    const auto vt = hazirVeritabani(a.value(QStringLiteral("db")));
    const std::optional<QString> sifre = sifreOku();
    if (!sifre)
        return CalismaHatasi;
    yeni.sifre = *sifre;
    // KullaniciHesabi::ekle returns the name in its stored form, and that form is what gets
    // printed.
    const QString saklanan = KullaniciHesabi::ekle(*vt, yeni);
    cikti() << "user " << saklanan << " added";
    if (!yeni.bilgisayarlar.isEmpty())
        cikti() << " with computer " << yeni.bilgisayarlar.join(QStringLiteral(", "));
    cikti() << "; its password is stored in upper case, as the client sends it\n";
    return Tamam;
}

int sifreDegistir(const QCommandLineParser &a, const QString &ad) {
    const auto vt = hazirVeritabani(a.value(QStringLiteral("db")));
    const std::optional<QString> sifre = sifreOku();
    if (!sifre)
        return CalismaHatasi;
    KullaniciHesabi::sifreDegistir(*vt, ad, *sifre);
    // This prints the name as saklanacakAd stores it, which may differ from what was typed.
    cikti() << "password of " << KullaniciHesabi::saklanacakAd(ad)
            << " changed (stored in upper case, as the client sends it)\n";
    return Tamam;
}

int etkinlik(const QCommandLineParser &a, const QString &ad, bool aktif) {
    const auto vt = hazirVeritabani(a.value(QStringLiteral("db")));
    // biten is only reported when disabling; it counts the sessions ended by the change.
    const int biten = KullaniciHesabi::etkinlikAyarla(*vt, ad, aktif);
    cikti() << "user " << KullaniciHesabi::saklanacakAd(ad) << (aktif ? " enabled" : " disabled");
    if (!aktif)
        cikti() << "; " << biten << " session(s) ended";
    cikti() << "\n";
    return Tamam;
}

int listele(const QCommandLineParser &a) {
    const auto vt = hazirVeritabani(a.value(QStringLiteral("db")));
    // The LEFT JOIN keeps users without a customer, with their code shown as empty. COMPUTERS
    // counts only active computers. LAST LOGIN is the latest over every computer of the user,
    // active or not.
    Sorgu s(vt->baglanti(),
            QStringLiteral("SELECT k.ADI, k.MUSTERITIPI, COALESCE(c.CARIKOD, ''), "
                           "COALESCE(k.SATICINO, 0), k.TUMCARILER, k.AKTIF, (SELECT COUNT(*) FROM "
                           "BILGISAYAR b WHERE b.KULLANICISIRANO = k.SIRANO AND b.AKTIF = 1), "
                           "(SELECT MAX(b.SONGIRIS) FROM BILGISAYAR b WHERE b.KULLANICISIRANO = "
                           "k.SIRANO) FROM KULLANICI k LEFT JOIN CARI c ON c.CARINO = k.CARINO "
                           "ORDER BY k.ADI"));
    s.calistir();
    QList<QStringList> satirlar;
    while (s.sonraki())
        satirlar.append({s.metin(0), s.metin(1), s.metin(2),
                         s.tamsayi(3) > 0 ? s.metin(3) : QString(),
                         s.tamsayi(4) == 1 ? QStringLiteral("all") : QString(),
                         s.tamsayi(5) == 1 ? QStringLiteral("yes") : QStringLiteral("no"),
                         s.metin(6), s.zaman(7).toString(QStringLiteral("yyyy-MM-dd HH:mm"))});
    tabloYaz({QStringLiteral("NAME"), QStringLiteral("ROLE"), QStringLiteral("CUSTOMER"),
              QStringLiteral("REP"), QStringLiteral("SCOPE"), QStringLiteral("ACTIVE"),
              QStringLiteral("COMPUTERS"), QStringLiteral("LAST LOGIN")},
             satirlar);
    return Tamam;
}

} // namespace

int KullaniciKomutu::calistir(const QStringList &argumanlar) {
    QCommandLineParser a;
    a.addOptions(
        {dbSecenegi(),
         {QStringLiteral("role"), QStringLiteral("The role."), QStringLiteral("R"),
          QStringLiteral("0")},
         {QStringLiteral("customer"), QStringLiteral("A dealer's customer code."),
          QStringLiteral("CODE")},
         {QStringLiteral("rep"), QStringLiteral("A representative's number."), QStringLiteral("N")},
         {QStringLiteral("all-customers"),
          QStringLiteral("The representative works for every customer.")},
         {QStringLiteral("mail"), QStringLiteral("The user's e-mail."), QStringLiteral("ADDR")},
         {QStringLiteral("computer"), QStringLiteral("A computer ID to register."),
          QStringLiteral("ID")}});
    // At least one positional is required (the subcommand); the NAME count is checked below per
    // subcommand.
    if (const QString neden = coz(a, argumanlar, 1, true); !neden.isEmpty())
        return hatali(neden);
    const QStringList konum = a.positionalArguments();
    const QString alt = konum.first();
    // isSet ignores option defaults, so --role's default of "0" does not trip this check.
    if (alt != QLatin1String("add"))
        for (const char *secenek : {"role", "customer", "rep", "all-customers", "mail", "computer"})
            if (a.isSet(QLatin1String(secenek)))
                return hatali(QStringLiteral("--%1 goes with add").arg(QLatin1String(secenek)));
    const bool adli = alt != QLatin1String("list");
    // For example, "user frob" reports "frob needs the user's NAME", and "user frob bob" falls
    // through to "unknown subcommand". This is because any word other than list is expected to
    // take a NAME.
    if (konum.size() != (adli ? 2 : 1))
        return hatali(adli ? QStringLiteral("%1 needs the user's NAME").arg(alt)
                           : QStringLiteral("list takes no NAME"));
    if (alt == QLatin1String("add"))
        return ekle(a, konum.at(1));
    if (alt == QLatin1String("passwd"))
        return sifreDegistir(a, konum.at(1));
    if (alt == QLatin1String("disable") || alt == QLatin1String("enable"))
        return etkinlik(a, konum.at(1), alt == QLatin1String("enable"));
    if (alt == QLatin1String("list"))
        return listele(a);
    return hatali(QStringLiteral("unknown subcommand \"%1\"").arg(alt));
}
