#include "Yedek.h"

#include "SemaGocu.h"
#include "SqliteTutamagi.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <sqlite3.h>

#include <memory>

namespace {

const QByteArray sqliteImzasi("SQLite format 3\0", 16);
const QByteArray pgImzasi = "PGDMP";

struct SqliteKapat {
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};

// Copies every page of one open database into another (the source read in one snapshot).
void kopyala(sqlite3 *hedef, sqlite3 *kaynak) {
    sqlite3_backup *yedek = sqlite3_backup_init(hedef, "main", kaynak, "main");
    if (!yedek)
        throw VeritabaniHatasi(QStringLiteral("the backup could not start: %1")
                                   .arg(QString::fromUtf8(sqlite3_errmsg(hedef))));
    int sonuc = SQLITE_OK;
    do {
        sonuc = sqlite3_backup_step(yedek, -1);
        if (sonuc == SQLITE_BUSY || sonuc == SQLITE_LOCKED)
            sqlite3_sleep(50);
    } while (sonuc == SQLITE_OK || sonuc == SQLITE_BUSY || sonuc == SQLITE_LOCKED);
    sqlite3_backup_finish(yedek);
    if (sonuc != SQLITE_DONE)
        throw VeritabaniHatasi(
            QStringLiteral("the backup failed: %1").arg(QString::fromUtf8(sqlite3_errstr(sonuc))));
}

std::unique_ptr<sqlite3, SqliteKapat> ac(const QString &yol, int bayraklar) {
    sqlite3 *db = nullptr;
    const int sonuc = sqlite3_open_v2(yol.toUtf8().constData(), &db, bayraklar, nullptr);
    std::unique_ptr<sqlite3, SqliteKapat> sahip(db);
    if (sonuc != SQLITE_OK)
        throw VeritabaniHatasi(QStringLiteral("cannot open %1: %2")
                                   .arg(yol, QString::fromUtf8(sqlite3_errstr(sonuc))));
    return sahip;
}

QByteArray basi(const QString &dosya, qsizetype boy) {
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        throw VeritabaniHatasi(QStringLiteral("cannot read %1: %2").arg(dosya, f.errorString()));
    return f.read(boy);
}

sqlite3 *tutamak(const Veritabani &vt) {
    sqlite3 *db = SqliteTutamagi(vt.baglanti());
    if (!db)
        throw VeritabaniHatasi(QStringLiteral("the database has no SQLite handle"));
    return db;
}

void sqliteAl(const Veritabani &vt, const QString &dosya) {
    const QString gecici = dosya + QStringLiteral(".tmp");
    QFile::remove(gecici);
    {
        auto hedef = ac(gecici, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        kopyala(hedef.get(), tutamak(vt));
    }
    QFile::remove(dosya);
    if (!QFile::rename(gecici, dosya))
        throw VeritabaniHatasi(QStringLiteral("cannot write %1").arg(dosya));
}

// The backup must be a SQLite database of this server's schema (not newer).
void sqliteDenetle(const QString &dosya) {
    if (basi(dosya, 16) != sqliteImzasi)
        throw VeritabaniHatasi(
            QStringLiteral("%1 is not a backup of a SQLite database").arg(dosya));
    const Veritabani yedek(QStringLiteral("sqlite:") + dosya);
    const int surum = SemaGocu::surum(yedek);
    if (surum == 0 || surum > SemaGocu::guncelSurum())
        throw VeritabaniHatasi(QStringLiteral("%1 is no backup of this server's database "
                                              "(schema version %2)")
                                   .arg(dosya)
                                   .arg(surum));
}

void sqliteYukle(const Veritabani &vt, const QString &dosya) {
    sqliteDenetle(dosya);
    auto kaynak = ac(dosya, SQLITE_OPEN_READONLY);
    kopyala(tutamak(vt), kaynak.get());
}

// pg_dump and pg_restore with the address's connection; the password goes by the environment,
// never on a command line that others could read.
void pgCalistir(const Veritabani &vt, const QString &program, const QStringList &argumanlar) {
    const VeritabaniAdresi &a = vt.adres();
    QProcess surec;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("PGPASSWORD"), a.sifre);
    surec.setProcessEnvironment(ortam);
    surec.setProcessChannelMode(QProcess::MergedChannels);
    surec.start(program,
                argumanlar
                    + QStringList{QStringLiteral("--host"), a.sunucu, QStringLiteral("--port"),
                                  QString::number(a.port), QStringLiteral("--username"),
                                  a.kullanici, QStringLiteral("--dbname"), a.veritabani});
    if (!surec.waitForStarted())
        throw VeritabaniHatasi(
            QStringLiteral("cannot start %1 (package postgresql-client)").arg(program));
    surec.waitForFinished(-1);
    if (surec.exitStatus() != QProcess::NormalExit || surec.exitCode() != 0)
        throw VeritabaniHatasi(QStringLiteral("%1 failed: %2")
                                   .arg(program, QString::fromUtf8(surec.readAll()).trimmed()));
}

void pgAl(const Veritabani &vt, const QString &dosya) {
    const QString gecici = dosya + QStringLiteral(".tmp");
    QFile::remove(gecici);
    pgCalistir(vt, QStringLiteral("pg_dump"),
               {QStringLiteral("--format=custom"), QStringLiteral("--file"), gecici});
    QFile::remove(dosya);
    if (!QFile::rename(gecici, dosya))
        throw VeritabaniHatasi(QStringLiteral("cannot write %1").arg(dosya));
}

void pgYukle(const Veritabani &vt, const QString &dosya) {
    if (!basi(dosya, 5).startsWith(pgImzasi))
        throw VeritabaniHatasi(
            QStringLiteral("%1 is not a backup of a PostgreSQL database (pg_dump's custom format)")
                .arg(dosya));
    pgCalistir(vt, QStringLiteral("pg_restore"),
               {QStringLiteral("--clean"), QStringLiteral("--if-exists"),
                QStringLiteral("--no-owner"), QStringLiteral("--single-transaction"), dosya});
}

} // namespace

void Yedek::al(const Veritabani &vt, const QString &dosya) {
    vt.tur() == Veritabani::Tur::SQLite ? sqliteAl(vt, dosya) : pgAl(vt, dosya);
}

void Yedek::geriYukle(const Veritabani &vt, const QString &dosya) {
    if (!QFileInfo(dosya).isFile())
        throw VeritabaniHatasi(QStringLiteral("there is no backup %1").arg(dosya));
    vt.tur() == Veritabani::Tur::SQLite ? sqliteYukle(vt, dosya) : pgYukle(vt, dosya);
}
