#pragma once

#include "Goc.h"

// Indexes for the stock search at a million items.
class GocSema3 {
public:
    static Goc goc();
};
