#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// One stored request as a mail to the firm: a dealer's mail, a password-change request or a
// registration from the web form. The mail never holds a password; what users typed goes
// only into the encoded subject and the body, so it cannot add headers.
class IstekPostasi {
public:
    struct Istek {
        qint64 no = 0;
        int tur = 0; // 1 mail, 2 password change, 3 registration
        QDateTime tarih;
        QString bilgisayarId, cariKod, baslik, konu, firma, adres1, adres2, ilce, sehir, telefon,
            fax, vergiDairesi, vergiNo, yetkili, kullaniciAdi, mail, kargoAmbar, adres;
    };

    // The whole message (headers and body), ready for SMTP.
    static QByteArray mesaj(const Istek &istek, const QString &gonderen, const QString &alici);
    static QString konuSatiri(const Istek &istek);
    static QString govde(const Istek &istek);
};
