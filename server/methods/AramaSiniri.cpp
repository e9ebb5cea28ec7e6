#include "AramaSiniri.h"

#include "Mesajlar.h"

QString AramaSiniri::denetle(const QString &metin) {
    if (metin.size() > EnUzun)
        throw Mesaj::aramaMetniUzun(metin.size(), EnUzun);
    return metin;
}
