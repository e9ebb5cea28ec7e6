#pragma once

#include "FirmaBilgisi.h"
#include "Para.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// What customers bought and paid in a period, month by month, grouped by sales
// representative: the balance carried from before the period ("Devir"), then sales and return
// invoices, payments received and made, and the balance at each month's end.
class CariAlisSatisTablosu {
public:
    struct Ay {
        QDate ay; // its first day
        Kurus satis = 0, iade = 0, tahsilat = 0, tediye = 0;
        Kurus bakiye = 0; // at the month's end (or the period's, if sooner)
    };
    struct Cari {
        QString satici, cariKod, cariAdi;
        QList<Ay> aylar;
        Kurus devir = 0; // the balance carried from before the period
    };
    struct Bilgi {
        FirmaBilgisi firma;
        QDate baslangic, bitis;
        QString kapsam;
        QString hazirlayan;
        QList<Cari> cariler; // in representative order
    };

    static QByteArray pdf(const Bilgi &bilgi);
};
