#pragma once

#include "Goc.h"

// The signature of a published file (the client's setup), checked by the client before it
// starts the file.
class GocSema8 {
public:
    static Goc goc();
};
