/*
 * Brings up the server fixture and then a page environment on its port, and tears them down in the
 * reverse order.
 */
#include "SayfaDuzenegi.h"

void SayfaDuzenegi::Kur() {
    SunucuDuzenegi::Kur();
    ortam = std::make_unique<SayfaOrtami>(sunucu->port());
}

void SayfaDuzenegi::Kaldir() {
    ortam.reset();
    SunucuDuzenegi::Kaldir();
}
