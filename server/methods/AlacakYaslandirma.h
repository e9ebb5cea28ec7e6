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

VadeDilimleri yaslandir(QList<Hareket> hareketler, QDate gun);

} // namespace AlacakYaslandirma
