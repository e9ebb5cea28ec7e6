#pragma once

#include <QByteArray>

// A finite double as the decimal text that money formatting works on: its 15 significant
// digits, rounded half away from zero to a fixed number of decimals. Working on the decimal
// text, not the binary value, is what makes 1.005 round to 1.01 and 2.675 to 2.68.
struct RoundedDecimal {
    bool negative = false;
    QByteArray integerDigits;  // without leading zeros, so empty for a value below 1
    QByteArray fractionDigits; // exactly the requested number of decimals

    bool isZero() const;

    static RoundedDecimal of(double value, int decimals);
};
