/*
 * Rounds money by building the rounded value's decimal text and parsing it back with
 * std::from_chars, which ignores the locale.
 */
#include "Yuvarla.h"

#include "RoundedDecimal.h"

#include <charconv>
#include <cmath>

double Yuvarla(double x) {
    if (!std::isfinite(x))
        return x;
    const RoundedDecimal rounded = RoundedDecimal::of(x, 2);
    // A zero result returns plain 0.0, so a small negative input never becomes -0.0.
    if (rounded.isZero())
        return 0.0;
    QByteArray text = rounded.negative ? QByteArrayLiteral("-") : QByteArray();
    text.append(rounded.integerDigits).append('.').append(rounded.fractionDigits);
    double result = 0.0;
    std::from_chars(text.constData(), text.constData() + text.size(), result);
    return result;
}
