#pragma once

#include "Goc.h"

// The firm's details that head its documents (receipts and reports).
class GocSema2 {
public:
    static Goc goc();
};
