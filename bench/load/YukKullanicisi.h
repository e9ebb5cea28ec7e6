#pragma once

#include <QList>
#include <QString>

// A simulated person: a dealer working for its one customer, or a sales representative
// switching between customers no one else in the run touches, so that every basket has
// one writer and every order can be checked line by line.
struct YukKullanicisi {
    struct Cari {
        int carino = 0;
        QString kod;
    };

    QString ad;
    QString bilgisayar; // the computer id registered for it
    bool temsilci = false;
    QList<Cari> cariler;
};
