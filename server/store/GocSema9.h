#pragma once

#include "Goc.h"

// Substitutes that the distributor names by import, beyond the items sharing an OEM number.
class GocSema9 {
public:
    static Goc goc();
};
