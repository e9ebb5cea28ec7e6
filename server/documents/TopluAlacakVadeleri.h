#pragma once

#include "FirmaBilgisi.h"
#include "VadeDilimleri.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// The receivables of many customers on a day, by sales representative, split by how long
// ago they fell due.
class TopluAlacakVadeleri {
public:
    struct Satir {
        QString satici, cariKod, cariAdi;
        Kurus bakiye = 0;
        VadeDilimleri dilimler;
    };
    struct Bilgi {
        FirmaBilgisi firma;
        QDate gun;
        QString kapsam; // whose customers: a representative's name, or all
        QString hazirlayan;
        QList<Satir> satirlar; // in representative order
    };

    static QByteArray pdf(const Bilgi &bilgi);
};
