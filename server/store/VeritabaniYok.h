#pragma once

#include "VeritabaniHatasi.h"

// The database could not be reached at all (down, restarting, refusing connections):
// nothing was done, and the same call may succeed a moment later.
class VeritabaniYok : public VeritabaniHatasi {
public:
    using VeritabaniHatasi::VeritabaniHatasi;
};
