#include "SemaGocu.h"

#include "Goc.h"
#include "Sorgu.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"

#include <QDateTime>

namespace {

const QString surumTablosu = QStringLiteral("CREATE TABLE IF NOT EXISTS SEMA_SURUMU ("
                                            "SURUM INTEGER PRIMARY KEY, "
                                            "ACIKLAMA VARCHAR(200) NOT NULL, "
                                            "UYGULANDI VARCHAR(19) NOT NULL)");

// The key of the advisory lock that the creation of the version table holds.
constexpr qint64 gocKilidi = 0x7661726e656c;

int okunanSurum(const QSqlDatabase &db) {
    return Sorgu::tekDeger(db, QStringLiteral("SELECT COALESCE(MAX(SURUM), 0) FROM SEMA_SURUMU"))
        .toInt();
}

// Blocks a second server's migration until this transaction ends (SQLite's BEGIN IMMEDIATE
// already holds the write lock).
void kilitle(const Veritabani &veritabani, const QSqlDatabase &db) {
    if (veritabani.tur() == Veritabani::Tur::PostgreSQL)
        Sorgu::yurut(db, QStringLiteral("LOCK TABLE SEMA_SURUMU IN EXCLUSIVE MODE"));
}

// Applies the step unless another server did it first.
void adimUygula(const Veritabani &veritabani, const Goc &goc) {
    veritabani.islem([&](QSqlDatabase &db) {
        kilitle(veritabani, db);
        if (okunanSurum(db) >= goc.surum)
            return;
        for (const QString &ifade : goc.ifadeler(veritabani.tur()))
            Sorgu::yurut(db, ifade);
        if (goc.donusum)
            goc.donusum(db);
        Sorgu(db, QStringLiteral(
                      "INSERT INTO SEMA_SURUMU (SURUM, ACIKLAMA, UYGULANDI) VALUES (?, ?, ?)"))
            .bagla(goc.surum)
            .bagla(goc.aciklama)
            .bagla(Sorgu::zamanMetni(QDateTime::currentDateTime()))
            .calistir();
    });
}

} // namespace

int SemaGocu::uygula(const Veritabani &veritabani) {
    // Two servers creating the version table at once would collide in PostgreSQL's catalogue
    // even with IF NOT EXISTS; the second waits for the first under a lock of its own.
    veritabani.islem([&](QSqlDatabase &db) {
        if (veritabani.tur() == Veritabani::Tur::PostgreSQL)
            Sorgu::tekDeger(db, QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(gocKilidi));
        Sorgu::yurut(db, surumTablosu);
    });
    const int mevcut = surum(veritabani);
    if (mevcut > guncelSurum())
        throw VeritabaniHatasi(QStringLiteral("the database schema is at version %1, newer than "
                                              "this server's %2; update the server")
                                   .arg(mevcut)
                                   .arg(guncelSurum()));
    for (const Goc &goc : Goc::hepsi()) {
        if (goc.surum > mevcut)
            adimUygula(veritabani, goc);
    }
    return surum(veritabani);
}

int SemaGocu::surum(const Veritabani &veritabani) {
    const QSqlDatabase db = veritabani.baglanti();
    if (!db.tables().contains(QStringLiteral("SEMA_SURUMU"), Qt::CaseInsensitive))
        return 0;
    return okunanSurum(db);
}

int SemaGocu::guncelSurum() {
    return Goc::hepsi().last().surum;
}
