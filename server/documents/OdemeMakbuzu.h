#pragma once

#include "FirmaBilgisi.h"
#include "Para.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The receipt of a card payment taken through the virtual POS.
class OdemeMakbuzu {
public:
    struct Bilgi {
        FirmaBilgisi firma;
        qint64 makbuzNo = 0; // the receipt's sequence number
        QDateTime tarih;
        QString evrakNo; // the payment document
        QString cariKod, cariAdi, adres, vergi;
        Kurus tutar = 0;
        int taksit = 1;
        QString kartSahibi, kartNo, banka, onayKodu, islemNo, aciklama;
    };

    static QByteArray pdf(const Bilgi &bilgi);
};
