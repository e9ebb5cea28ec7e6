#pragma once

#include <QString>

class Veritabani;

// Registers a computer ID for a user, so that the user logs in from that computer. A computer
// registered before for someone else is moved to this user.
class BilgisayarKaydi {
public:
    // Throws VeritabaniHatasi when there is no such user.
    static void kaydet(const Veritabani &veritabani, const QString &kullaniciAdi,
                       const QString &bilgisayarId);
};
