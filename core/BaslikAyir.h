#pragma once

#include <QString>

// A tab caption split into its count and title: "12=Sepet" is 12 and "Sepet".
struct TSonuc {
    int sayi = 0;
    QString baslik;
};

// A caption without "=" is all title with count 0. With one, the title is what follows the
// first "=" (at most 100 characters) and the count what precedes it; a count that is not a
// decimal number reads as 0.
TSonuc BaslikAyir(const QString &baslik);
