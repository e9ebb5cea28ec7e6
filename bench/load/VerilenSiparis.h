#pragma once

#include <QMap>
#include <QString>

// An order a simulated dealer sent: the tag written into its note, the customer, the
// quantity of each item put into the basket, and what the dealer was told.
struct VerilenSiparis {
    enum class Cevap {
        Alindi,     // SiparisKaydet answered true
        Alinmadi,   // it answered false: nothing may have been written
        Bilinmiyor, // no answer (a server died, the connection broke): written once or not at all
    };

    QString etiket;
    int carino = 0;
    QMap<qint64, qint64> miktarlar; // item → quantity
    Cevap cevap = Cevap::Bilinmiyor;
};
