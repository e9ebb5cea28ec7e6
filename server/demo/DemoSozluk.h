#pragma once

#include "DemoResim.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// The words the demo is made of: part kinds with their groups and price ranges, invented
// vehicle models and parts brands, firm, person and place names.
class DemoSozluk {
public:
    struct ParcaTuru {
        QString ad;        // "FREN BALATASI ÖN"
        QString ingilizce; // the other name
        QString grup;      // main group
        int enAzTl;
        int enCokTl;
        DemoResim::Sekil sekil;
        bool evrensel; // fits every vehicle (oils, bulbs): no model in its name
        QString birim;
    };
    struct Marka {
        QString ad;
        QString onEk; // part code prefix
        QColor renk;
        double fiyatCarpani;
    };

    static const QList<ParcaTuru> &parcalar();
    static const QList<Marka> &markalar();
    static const QStringList &araclar();  // "TORAN KEMER"
    static const QStringList &motorlar(); // "1.6 16V"
    static const QStringList &ekler();    // variant notes of a name: "(ABS'Lİ)"
    static const QStringList &firmalar(); // customer firm names
    static const QStringList &kisiler();  // person names
    static const QStringList &soyadlar();
    static const QList<QPair<QString, QStringList>> &iller(); // city → districts
};
