#pragma once

#include "Para.h"

#include <QString>

// An item of the demo catalogue that orders, baskets and invoices may take.
struct DemoStok {
    qint64 stokNo = 0;
    QString barkod;
    QString adi;
    QString marka;
    QString anaGrup;
    int kdv = 20;
    Kurus listeFiyat = 0;
};
