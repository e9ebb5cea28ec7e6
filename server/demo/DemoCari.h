#pragma once

#include "IndirimOranlari.h"

#include <QString>

// A demo customer as the orders and invoices of the demo need it.
struct DemoCari {
    int carino = 0;
    int saticino = 0;
    QString cariAdi;
    int vade = 0;            // payment term in days
    IndirimOranlari oranlar; // its general price condition
    int kullanici = 0;       // the user who orders for it (KULLANICI.SIRANO), 0 for none
    QString kullaniciAdi;
};
