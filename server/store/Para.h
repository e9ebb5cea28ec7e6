#pragma once

#include <QString>
#include <QtGlobal>

// Money is kept in whole kuruş (1/100 lira) in 64-bit integers, in the database (BIGINT) and
// in every computation. Integers are exact on both database back ends (SQLite has no decimal
// type and would turn NUMERIC into binary floating point), sums never drift, and rounding
// happens only where a rule says so, in FiyatHesabi. Percent rates are kept the same way in
// hundredths of a percent (10.5 % = 1050). The wire carries lira as doubles; the conversions
// below are the only place where a double becomes money.
using Kurus = qint64;

class Para {
public:
    // Lira with two decimals, as written on the wire.
    static double lira(Kurus kurus) { return double(kurus) / 100.0; }
    // True for a finite amount whose kuruş fit comfortably in 64 bits (below ten billion lira
    // either way); the conversions below take only such values.
    static bool gecerliMi(double lira);
    // A lira amount from the wire, rounded half away from zero to the kuruş on its decimal
    // form (so 1.005 is 101 kuruş, as the client's rounding sees it).
    static Kurus kurus(double lira);

    // A percent rate from the wire in hundredths of a percent, rounded the same way.
    static qint32 oran(double yuzde);
    static double yuzde(qint32 oran) { return double(oran) / 100.0; }

    // Half away from zero of pay / payda for payda > 0, exact.
    static qint64 bolYuvarla(__int128 pay, __int128 payda);
};
