/*
 * Handles the computer subcommands list, approve and revoke. Arguments are parsed once with the db
 * and user options. list prints BILGISAYAR rows joined to their users, while approve and revoke
 * hand the trimmed ID to BilgisayarKaydi and print what changed. The user name goes through
 * KullaniciHesabi::saklanacakAd first, so the list filter and the approval use the same stored
 * form.
 */
#include "BilgisayarKomutu.h"

#include "BilgisayarKaydi.h"
#include "KomutOrtami.h"
#include "KullaniciHesabi.h"
#include "Sorgu.h"
#include "Veritabani.h"

using namespace KomutOrtami;

const QString BilgisayarKomutu::kullanim = QStringLiteral(
    "  varnelb2b-server computer approve ID --user NAME [--db URL]\n"
    "  varnelb2b-server computer revoke ID [--db URL]\n"
    "  varnelb2b-server computer list [--user NAME] [--db URL]\n"
    "approve lets the user log in from the computer (moving it from another user, if any);\n"
    "revoke ends its sessions at once and refuses its logins.\n");

namespace {

const QString komut = QStringLiteral("computer");

int hatali(const QString &neden) {
    return kullanimHatasi(komut, neden, BilgisayarKomutu::kullanim);
}

// The name is bound twice, once for the ? = '' test and once for k.ADI = ?, so an empty name
// matches every row; rows sort by user, then by computer ID.
int listele(const Veritabani &vt, const QString &kullanici) {
    Sorgu s(vt.baglanti(),
            QStringLiteral("SELECT b.BILGISAYARID, k.ADI, b.AKTIF, b.KAYITZAMANI, b.SONGIRIS, "
                           "b.SONIP FROM BILGISAYAR b JOIN KULLANICI k ON k.SIRANO = "
                           "b.KULLANICISIRANO WHERE ? = '' OR k.ADI = ? ORDER BY k.ADI, "
                           "b.BILGISAYARID"));
    s.bagla(kullanici).bagla(kullanici).calistir();
    QList<QStringList> satirlar;
    const QString bicim = QStringLiteral("yyyy-MM-dd HH:mm");
    while (s.sonraki())
        satirlar.append({s.metin(0), s.metin(1),
                         s.tamsayi(2) == 1 ? QStringLiteral("yes") : QStringLiteral("no"),
                         s.zaman(3).toString(bicim), s.zaman(4).toString(bicim), s.metin(5)});
    tabloYaz({QStringLiteral("COMPUTER"), QStringLiteral("USER"), QStringLiteral("ACTIVE"),
              QStringLiteral("REGISTERED"), QStringLiteral("LAST LOGIN"), QStringLiteral("FROM")},
             satirlar);
    return Tamam;
}

} // namespace

int BilgisayarKomutu::calistir(const QStringList &argumanlar) {
    QCommandLineParser a;
    const QCommandLineOption kullanici(QStringLiteral("user"), QStringLiteral("The user's name."),
                                       QStringLiteral("NAME"));
    a.addOptions({dbSecenegi(), kullanici});
    if (const QString neden = coz(a, argumanlar, 1, true); !neden.isEmpty())
        return hatali(neden);
    const QStringList konum = a.positionalArguments();
    const QString alt = konum.first();
    // Computed even without --user; approve refuses an empty result, and revoke refuses the option
    // outright.
    const QString ad = KullaniciHesabi::saklanacakAd(a.value(kullanici));
    if (alt == QLatin1String("list")) {
        if (konum.size() != 1)
            return hatali(QStringLiteral("list takes no ID"));
        return listele(*hazirVeritabani(a.value(QStringLiteral("db"))), ad);
    }
    // approve and revoke both need exactly one non-blank ID after the subcommand; surrounding
    // spaces are dropped before use.
    if (konum.size() != 2 || konum.at(1).trimmed().isEmpty())
        return hatali(QStringLiteral("%1 needs the computer's ID").arg(alt));
    const QString id = konum.at(1).trimmed();
    if (alt == QLatin1String("approve")) {
        if (ad.isEmpty())
            return hatali(QStringLiteral("approve needs --user NAME"));
        BilgisayarKaydi::kaydet(*hazirVeritabani(a.value(QStringLiteral("db"))), ad, id);
        cikti() << "computer " << id << " approved for " << ad << "\n";
        return Tamam;
    }
    if (alt == QLatin1String("revoke")) {
        // revoke acts on the computer alone, so a --user is refused rather than silently ignored.
        if (a.isSet(kullanici))
            return hatali(QStringLiteral("revoke takes no --user"));
        // iptalEt returns how many sessions it ended, which is reported to the operator.
        const int biten =
            BilgisayarKaydi::iptalEt(*hazirVeritabani(a.value(QStringLiteral("db"))), id);
        cikti() << "computer " << id << " revoked; " << biten << " session(s) ended\n";
        return Tamam;
    }
    return hatali(QStringLiteral("unknown subcommand \"%1\"").arg(alt));
}
