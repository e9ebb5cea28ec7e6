#pragma once

#include <QString>

// The firm this client is built for, as its resource firma.ini names it.
struct FirmaKimligi {
    QString ad;    // "Varnel Otomotiv"
    QString unvan; // the full trade name
    QString adres;
    QString telefon;
    QString eposta;

    static const FirmaKimligi &Oku();
};
