#pragma once

#include "FirmaBilgisi.h"
#include "Para.h"
#include "VadeDilimleri.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// One customer's summary on a day: its card, its debit, credit and balance, how much of it is
// overdue, its open orders, and its latest account movements.
class CariOzeti {
public:
    struct Hareket {
        QDate tarih, vade;
        QString tur, evrak;
        Kurus borc = 0, alacak = 0, bakiye = 0; // bakiye: running, after this movement
    };
    struct Bilgi {
        FirmaBilgisi firma;
        QDate gun;
        QString cariKod, cariAdi, adres, telefon, vergi, satici, hazirlayan;
        int vadeGun = 0;
        Kurus riskLimiti = 0;
        Kurus borc = 0, alacak = 0;
        VadeDilimleri dilimler;
        Kurus acikSiparis = 0; // the open order balances with VAT
        QList<Hareket> sonHareketler;
    };

    static QByteArray pdf(const Bilgi &bilgi);
};
