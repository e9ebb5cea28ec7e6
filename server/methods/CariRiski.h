#pragma once

#include "Para.h"
#include "VadeDilimleri.h"
#include "Yetki.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>

// How much a customer may still order on credit and how old what it owes is, on one day:
// its limit (0: none), its balance, what its open order balances come to with VAT, and its
// debts by days past due, the credits settling the earliest due first.
struct CariRiski {
    Kurus limit = 0;
    Kurus bakiye = 0;
    Kurus acikSiparis = 0;
    VadeDilimleri dilimler;

    // Headroom under the limit; without a limit there is none to speak of, and it is 0.
    Kurus kullanilabilir() const { return limit > 0 ? limit - bakiye - acikSiparis : 0; }
    // An order of this amount with VAT would go beyond the limit.
    bool asarMi(Kurus tutar) const { return limit > 0 && tutar > kullanilabilir(); }

    static CariRiski oku(const QSqlDatabase &db, int carino, QDate gun);
    // Every customer meeting the condition (over the alias c of CARI), by number, in three
    // queries whatever their count.
    static QHash<int, CariRiski> hepsi(const QSqlDatabase &db, const Yetki::Kosul &kosul,
                                       QDate gun);
};
