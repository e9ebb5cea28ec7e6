// Linked into the targets that call the server: the demo server is made before the first input,
// so that what it keeps for the whole run (Qt's font caches among it) is not taken for a leak of
// the input that happened to make it.

#include "FuzzSunucusu.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    FuzzSunucusu::ortak();
    return 0;
}
