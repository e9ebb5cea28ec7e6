#pragma once

#include <cstdlib>
#include <functional>

// Every way out of the client (a confirmed exit, a cancelled login or customer choice, an
// unknown computer, a started update) ends the process at once with exit code 0: nothing is
// saved and no close handling runs. Tests put their own ending in place so they can record it.
using SonlandirmaKancasi = std::function<void()>;

inline SonlandirmaKancasi &sonlandirmaKancasi() {
    static SonlandirmaKancasi kanca;
    return kanca;
}

inline void ProgramiSonlandir() {
    if (sonlandirmaKancasi())
        sonlandirmaKancasi()();
    else
        std::_Exit(0);
}
