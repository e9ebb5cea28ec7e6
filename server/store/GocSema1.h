#pragma once

#include "Goc.h"

// The first schema: everything a distributor's ordering system keeps.
class GocSema1 {
public:
    static Goc goc();
};
