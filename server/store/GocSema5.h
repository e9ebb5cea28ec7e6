#pragma once

#include "Goc.h"

// Logins checked by the server: password hashes, sessions kept in the database, and the
// failed tries that lock a computer or an address out for a while.
class GocSema5 {
public:
    static Goc goc();
};
