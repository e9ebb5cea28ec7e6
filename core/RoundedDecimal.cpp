/*
 * Rounds a double by working on its decimal text rather than its binary value. std::to_chars gives
 * 15 significant digits and an exponent. The digit string is cut at the requested decimal,
 * carrying upward when the first dropped digit is 5 or more. It is then padded and split into
 * integer and fraction digits.
 */
#include "RoundedDecimal.h"

#include <charconv>
#include <cmath>

namespace {

constexpr int significantDigits = 15;

// Adds one unit in the last place of a digit string; true when it overflowed (all nines).
bool incrementDigits(QByteArray &digits) {
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.prepend('1');
    return true;
}

bool allZeros(const QByteArray &digits) {
    for (char c : digits) {
        if (c != '0')
            return false;
    }
    return true;
}

} // namespace

bool RoundedDecimal::isZero() const {
    return allZeros(integerDigits) && allZeros(fractionDigits);
}

RoundedDecimal RoundedDecimal::of(double value, int decimals) {
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, std::fabs(value),
                                       std::chars_format::scientific, significantDigits - 1);
    // text is "d.ddddddddddddddde±x": the digits are 0.D × 10^point.
    QByteArray digits(text, 1);
    digits.append(text + 2, significantDigits - 1);
    const char *exponentText = text + significantDigits + 2; // past the 'e'
    if (*exponentText == '+')
        ++exponentText;
    int exponent = 0;
    std::from_chars(exponentText, written.ptr, exponent);
    int point = exponent + 1;

    // Example, 1.005 with 2 decimals: the digits are 100500000000000, point is 1 and kept is 3.
    // The digit '5' rounds 100 up to 101, which gives 1 and 01.
    const int kept = point + decimals;
    // The first digit lies at least two places past the last decimal kept, so the value rounds to
    // zero.
    if (kept < 0) {
        digits.clear();
        point = 0;
    } else if (kept < digits.size()) {
        const bool roundUp = digits[kept] >= '5';
        digits.truncate(kept);
        // A carry through all nines adds a digit in front, so the point moves one place right:
        // 9.995 becomes 1000 with point 2, that is 10.00.
        if (roundUp && incrementDigits(digits))
            ++point;
    }
    if (point < 0) {
        digits.prepend(QByteArray(-point, '0'));
        point = 0;
    }
    if (digits.size() < point + decimals)
        digits.append(QByteArray(point + decimals - digits.size(), '0'));

    RoundedDecimal result;
    result.negative = std::signbit(value);
    result.integerDigits = digits.left(point);
    while (result.integerDigits.startsWith('0'))
        result.integerDigits.remove(0, 1);
    result.fractionDigits = digits.mid(point, decimals);
    return result;
}
