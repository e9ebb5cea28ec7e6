#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The four chained discount rates of a price, in hundredths of a percent (Para). A rate of
// 0 or below is not applied.
struct IndirimOranlari {
    std::array<qint32, 4> oran{};

    bool operator==(const IndirimOranlari &) const = default;

    // The rates applied, as the grids show them: "10+5", "33,33", "0" when there is none.
    QString yazi() const;
    // The single rate that gives the same discount as the chain, in hundredths of a percent.
    qint32 birlesik() const;
};
