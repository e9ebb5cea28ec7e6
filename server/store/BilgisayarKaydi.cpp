/*
 * Binds a computer ID to one user in BILGISAYAR, or deactivates it, and removes the OTURUM rows
 * that no longer belong with it. The name-based kaydet looks up the user inside veritabani.islem
 * and passes the open connection to the number-based kaydet, which updates the existing row or
 * inserts a new one.
 */
#include "BilgisayarKaydi.h"

#include "Sorgu.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"

#include <QDateTime>

void BilgisayarKaydi::kaydet(const Veritabani &veritabani, const QString &kullaniciAdi,
                             const QString &bilgisayarId) {
    veritabani.islem([&](QSqlDatabase &db) {
        Sorgu kullanici(db, QStringLiteral("SELECT SIRANO FROM KULLANICI WHERE ADI = ?"));
        kullanici.bagla(kullaniciAdi).calistir();
        // An unknown name throws before anything is written.
        if (!kullanici.sonraki())
            throw VeritabaniHatasi(QStringLiteral("there is no user \"%1\"").arg(kullaniciAdi));
        kaydet(db, kullanici.tamsayi(0), bilgisayarId);
    });
}

// A computer moved to another user takes none of the old user's sessions with it.
void BilgisayarKaydi::kaydet(const QSqlDatabase &db, qint64 kullaniciSiraNo,
                             const QString &bilgisayarId) {
    // This runs before the update, so the previous owner's sessions are removed while the new
    // user's own sessions stay.
    Sorgu(db, QStringLiteral("DELETE FROM OTURUM WHERE BILGISAYARID = ? AND KULLANICISIRANO <> ?"))
        .bagla(bilgisayarId)
        .bagla(kullaniciSiraNo)
        .calistir();
    Sorgu guncelle(db, QStringLiteral("UPDATE BILGISAYAR SET KULLANICISIRANO = ?, AKTIF = 1 "
                                      "WHERE BILGISAYARID = ?"));
    guncelle.bagla(kullaniciSiraNo).bagla(bilgisayarId).calistir();
    // An existing registration, active or not, is reassigned and reactivated; a new row is
    // inserted only when no row matched.
    if (guncelle.etkilenen() > 0)
        return;
    Sorgu(db, QStringLiteral("INSERT INTO BILGISAYAR (BILGISAYARID, KULLANICISIRANO, KAYITZAMANI) "
                             "VALUES (?, ?, ?)"))
        .bagla(bilgisayarId)
        .bagla(kullaniciSiraNo)
        .bagla(QDateTime::currentDateTime())
        .calistir();
}

int BilgisayarKaydi::iptalEt(const Veritabani &veritabani, const QString &bilgisayarId) {
    return veritabani.islem([&](QSqlDatabase &db) {
        Sorgu iptal(db, QStringLiteral("UPDATE BILGISAYAR SET AKTIF = 0 WHERE BILGISAYARID = ?"));
        iptal.bagla(bilgisayarId).calistir();
        // Zero affected rows means the ID was never registered, so the sessions are left
        // untouched.
        if (iptal.etkilenen() == 0)
            throw VeritabaniHatasi(
                QStringLiteral("the computer %1 is not registered").arg(bilgisayarId));
        Sorgu biten(db, QStringLiteral("DELETE FROM OTURUM WHERE BILGISAYARID = ?"));
        biten.bagla(bilgisayarId).calistir();
        return biten.etkilenen();
    });
}
