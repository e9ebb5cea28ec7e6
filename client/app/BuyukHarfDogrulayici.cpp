/*
 * Upper-cases the input in place on every edit and accepts whatever it holds.
 */
#include "BuyukHarfDogrulayici.h"

#include <BuyukHarf.h>

QValidator::State BuyukHarfDogrulayici::validate(QString &input, int &) const {
    input = BuyukHarfeCevir(input);
    return Acceptable;
}
