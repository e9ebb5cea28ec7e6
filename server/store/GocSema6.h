#pragma once

#include "Goc.h"

// Requests that staff decide on (registrations, password changes) and their delivery to the
// firm's mailbox with retries.
class GocSema6 {
public:
    static Goc goc();
};
