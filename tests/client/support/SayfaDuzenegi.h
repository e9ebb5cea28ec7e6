#pragma once

#include "SayfaOrtami.h"
#include "SunucuDuzenegi.h"

// The fixture of the pages' tests: SunucuDuzenegi and, on the same server, the page
// environment the pages are added to (which has a connection of its own).
class SayfaDuzenegi : public SunucuDuzenegi {
protected:
    void Kur();
    // The environment, with what its pages still do, goes before the server it talks to.
    void Kaldir();

    std::unique_ptr<SayfaOrtami> ortam;
};
