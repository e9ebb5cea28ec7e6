#pragma once

#include "Para.h"
#include "VadeDilimleri.h"

#include <QDate>
#include <QList>

// Splits what a customer owes on a day by how long ago it fell due. Every credit (payments,
// returns) settles the debts with the earliest due date first; what is left of each debt is
// counted by its days past due. A customer in credit owes nothing, so every part is 0.
namespace AlacakYaslandirma {

struct Hareket {
    QDate vade;
    Kurus borc = 0;
    Kurus alacak = 0;
};

// The parts of VadeDilimleri by number: not yet due, then 1-30, 31-60, 61-90 and over 90
// days past due.
enum Dilim { VadesiGelmemis, Gun1_30, Gun31_60, Gun61_90, Gun90Ustu };

// What is left unpaid of each movement, in the movements' order (0 for a credit).
QList<Kurus> kalanlar(const QList<Hareket> &hareketler);
// The part a debt due on `vade` falls in on `gun`.
Dilim dilim(QDate vade, QDate gun);
VadeDilimleri yaslandir(const QList<Hareket> &hareketler, QDate gun);

} // namespace AlacakYaslandirma
