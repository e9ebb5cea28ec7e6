#pragma once

#include "VerilenSiparis.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>

// Afterwards, against the database: every order a dealer was told was taken is there exactly
// once, for its customer, with the quantities of its lines; an order refused is not there;
// one without an answer is there once or not at all.
class SiparisDenetimi {
public:
    struct Sonuc {
        int alinan = 0;             // acknowledged, and found once with its lines
        int kayip = 0;              // acknowledged, not found
        int cift = 0;               // found more than once
        int satiriFarkli = 0;       // found with other customer, items or quantities
        int reddedilenYazilmis = 0; // refused, yet written
        int cevapsizYazilan = 0;    // no answer, written once
        int cevapsizYazilmayan = 0; // no answer, not written
        QStringList ornekler;       // the first faults, for the report

        bool tamam() const {
            return kayip == 0 && cift == 0 && satiriFarkli == 0 && reddedilenYazilmis == 0;
        }
    };

    // Orders whose note starts with `onek`, compared with what the dealers sent.
    static Sonuc denetle(const QSqlDatabase &db, const QString &onek,
                         const QList<VerilenSiparis> &verilenler);
};
