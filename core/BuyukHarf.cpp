/*
 * Upper-cases with QString::toUpper, which applies no locale.
 */
#include "BuyukHarf.h"

QString BuyukHarfeCevir(const QString &metin) {
    return metin.toUpper();
}
