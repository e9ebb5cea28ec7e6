#include "GocSema2.h"

// Settings, empty until the firm fills them: FIRMAADI its name, FIRMAADRESI its address,
// FIRMATELEFON its telephone, FIRMAVERGI its tax office and number, FIRMAWEB its web site.
Goc GocSema2::goc() {
    QStringList ortak;
    for (const char *anahtar :
         {"FIRMAADI", "FIRMAADRESI", "FIRMATELEFON", "FIRMAVERGI", "FIRMAWEB"})
        ortak << QStringLiteral("INSERT INTO AYAR (ANAHTAR, DEGER) VALUES ('%1', '')")
                     .arg(QLatin1String(anahtar));
    return Goc{2, QStringLiteral("firm details for documents"), ortak, {}, {}};
}
