#pragma once

#include "Goc.h"

// The distributor's own data in and out: price conditions per price class of customers, the
// fingerprint of imported documents, and the time an order went to the accounting system.
class GocSema7 {
public:
    static Goc goc();
};
