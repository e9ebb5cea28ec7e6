#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Failed logins, counted in the database so that neither a restart nor a second server
// forgets them. A key is a computer id or a caller's address; a key with too many failures
// within the window is locked out for a while.
class GirisDenemeleri {
public:
    struct Sinir {
        int hata;       // failures within the window that lock the key
        qint64 pencere; // ms
    };
    static constexpr qint64 KilitSuresi = 15 * 60 * 1000;
    static constexpr Sinir BilgisayarSiniri{5, 15 * 60 * 1000};
    static constexpr Sinir AdresSiniri{20, 15 * 60 * 1000};

    static QString bilgisayarAnahtari(const QString &bilgisayarId);
    static QString adresAnahtari(const QString &adres);

    // Whether one of the keys is locked out at `simdi` (ms since 1970).
    static bool kilitliMi(const QSqlDatabase &db, const QStringList &anahtarlar, qint64 simdi);
    // Records a failure for the key and locks it once it reaches its limit.
    static void hataYaz(const QSqlDatabase &db, const QString &anahtar, const Sinir &sinir,
                        qint64 simdi);
    // A successful login forgets the key's failures.
    static void unut(const QSqlDatabase &db, const QString &anahtar);
    // Drops failures and locks that no longer count.
    static void eskileriSil(const QSqlDatabase &db, qint64 simdi);
};
