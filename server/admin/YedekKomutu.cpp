/*
 * Implements the backup and restore commands. Both parse the same way: the --db option plus one
 * file name, and on a bad command line they return the usage error code without touching any
 * database. Backup opens the database through hazirVeritabani, while restore builds a plain
 * Veritabani straight from the URL. Each then hands the work to Yedek and reports the database and
 * file.
 */
#include "YedekKomutu.h"

#include "KomutOrtami.h"
#include "Veritabani.h"
#include "Yedek.h"

using namespace KomutOrtami;

const QString YedekKomutu::kullanim = QStringLiteral(
    "  varnelb2b-server backup FILE [--db URL]\n"
    "A consistent copy of the database, also while the server runs: SQLite through its online\n"
    "backup, PostgreSQL through pg_dump's custom format.\n");

const QString YedekKomutu::geriKullanim = QStringLiteral(
    "  varnelb2b-server restore FILE [--db URL]\n"
    "Replaces the database's contents with a backup of the same kind (stop the servers\n"
    "first); a file that is no such backup changes nothing.\n");

namespace {

// The file named after the options; empty after reporting a bad command line.
QString dosyaOku(QCommandLineParser &a, const QStringList &argumanlar, const QString &komut,
                 const QString &kullanim, int &cikis) {
    a.addOption(dbSecenegi());
    // coz returns a reason only when the command line is bad. In that case the exit code is set
    // through kullanimHatasi, and the empty return tells the caller to stop.
    if (const QString neden = coz(a, argumanlar, 1); !neden.isEmpty()) {
        cikis = kullanimHatasi(komut, neden, kullanim);
        return {};
    }
    // first() needs one positional argument. This line is reached only after coz reported no
    // reason.
    return a.positionalArguments().first();
}

} // namespace

int YedekKomutu::al(const QStringList &argumanlar) {
    QCommandLineParser a;
    int cikis = Tamam;
    const QString dosya = dosyaOku(a, argumanlar, QStringLiteral("backup"), kullanim, cikis);
    // cikis now holds the usage error code that dosyaOku set.
    if (dosya.isEmpty())
        return cikis;
    const auto vt = hazirVeritabani(a.value(QStringLiteral("db")));
    Yedek::al(*vt, dosya);
    cikti() << "database " << vt->adres().gorunen() << " backed up to " << dosya << "\n";
    return Tamam;
}

int YedekKomutu::geriYukle(const QStringList &argumanlar) {
    QCommandLineParser a;
    int cikis = Tamam;
    const QString dosya = dosyaOku(a, argumanlar, QStringLiteral("restore"), geriKullanim, cikis);
    if (dosya.isEmpty())
        return cikis;
    // Unlike backup, restore does not go through hazirVeritabani. It opens the URL as given.
    const Veritabani vt(a.value(QStringLiteral("db")));
    Yedek::geriYukle(vt, dosya);
    cikti() << "database " << vt.adres().gorunen() << " restored from " << dosya << "\n";
    return Tamam;
}
