#pragma once

#include "Goc.h"

// PostgreSQL's version of the items' pictures and campaigns, by which a server knows when the
// ones it keeps (KatalogEkleri) are out of date.
class GocSema11 {
public:
    static Goc goc();
};
