#pragma once

#include <QSqlDatabase>
#include <QString>

class Veritabani;

// Registers a computer ID for a user, so that the user logs in from that computer. A computer
// registered before for someone else is moved to this user.
class BilgisayarKaydi {
public:
    // Throws VeritabaniHatasi when there is no such user.
    static void kaydet(const Veritabani &veritabani, const QString &kullaniciAdi,
                       const QString &bilgisayarId);
    // The same inside a transaction the caller holds, for the user's record number.
    static void kaydet(const QSqlDatabase &db, qint64 kullaniciSiraNo, const QString &bilgisayarId);
    // No login from this computer any more; its sessions end at once. Returns the number of
    // sessions ended; throws VeritabaniHatasi when the computer is not registered.
    static int iptalEt(const Veritabani &veritabani, const QString &bilgisayarId);
};
