#pragma once

#include "Para.h"

#include <QDate>

// A receivable split by how long ago it fell due, on one day.
struct VadeDilimleri {
    Kurus vadesiGelmemis = 0; // not due yet (due that day included)
    Kurus gun1_30 = 0;        // 1 to 30 days overdue
    Kurus gun31_60 = 0;
    Kurus gun61_90 = 0;
    Kurus gun90Ustu = 0; // more than 90 days overdue
    QDate enEskiVade;    // the earliest due date of what is still owed; invalid when nothing

    Kurus vadesiGecmis() const { return gun1_30 + gun31_60 + gun61_90 + gun90Ustu; }
    VadeDilimleri &operator+=(const VadeDilimleri &d);
    bool operator==(const VadeDilimleri &) const = default;
};

inline VadeDilimleri &VadeDilimleri::operator+=(const VadeDilimleri &d) {
    vadesiGelmemis += d.vadesiGelmemis;
    gun1_30 += d.gun1_30;
    gun31_60 += d.gun31_60;
    gun61_90 += d.gun61_90;
    gun90Ustu += d.gun90Ustu;
    if (d.enEskiVade.isValid() && (!enEskiVade.isValid() || d.enEskiVade < enEskiVade))
        enEskiVade = d.enEskiVade;
    return *this;
}
