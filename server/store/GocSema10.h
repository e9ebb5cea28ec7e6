#pragma once

#include "Goc.h"

// PostgreSQL's word index of the item names, which lists the items holding a word in stock
// number order (StokArama).
class GocSema10 {
public:
    static Goc goc();
};
