/*
 * Turns wire doubles into whole hundredths through their rounded decimal form, and divides exactly
 * with half-away rounding.
 */
#include "Para.h"

#include "RoundedDecimal.h"

#include <cmath>

namespace {

qint64 yuzdeBirler(double deger) {
    const RoundedDecimal ondalik = RoundedDecimal::of(deger, 2);
    // Joins the integer digits and the two fraction digits as text, so 12.35 reads as 1235.
    const qint64 mutlak = QByteArray(ondalik.integerDigits + ondalik.fractionDigits).toLongLong();
    return ondalik.negative ? -mutlak : mutlak;
}

} // namespace

bool Para::gecerliMi(double lira) {
    return std::isfinite(lira) && std::fabs(lira) < 1e10;
}

Kurus Para::kurus(double lira) {
    return yuzdeBirler(lira);
}

qint32 Para::oran(double yuzde) {
    return qint32(yuzdeBirler(yuzde));
}

qint64 Para::bolYuvarla(__int128 pay, __int128 payda) {
    const bool eksi = pay < 0;
    const __int128 mutlak = eksi ? -pay : pay;
    // (2|p| + q) / 2q rounds the magnitude half up: 7/2 gives 16/4 = 4, so −7/2 gives −4.
    const __int128 bolum = (mutlak * 2 + payda) / (payda * 2);
    return qint64(eksi ? -bolum : bolum);
}
