#pragma once

#include "Goc.h"

// PostgreSQL's indexes for stock search terms without three letters or digits in a row.
class GocSema4 {
public:
    static Goc goc();
};
