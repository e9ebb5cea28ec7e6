#pragma once

#include "WireWriter.h"

class CallContext;
class Veritabani;

// What the distributor publishes around the catalogue: the marquee text, the three banners,
// the opening advertisements, the announcements and the counters on the tab captions.
class VitrinMetotlari {
public:
    explicit VitrinMetotlari(const Veritabani &veritabani)
        : m_vt(veritabani) {}

    WireWriter KayanYaziGetir(CallContext &c) const;
    WireWriter BannerResimVer(CallContext &c) const;
    WireWriter BannerResimVer2(CallContext &c) const;
    WireWriter BannerResimVer3(CallContext &c) const;
    WireWriter AcilisReklamAdet(CallContext &c) const;
    WireWriter AcilisREklamVer(CallContext &c) const;
    WireWriter AcilisEkranlarVer2(CallContext &c) const;
    WireWriter BalonGetir(CallContext &c) const;

private:
    WireWriter banner(int yer) const;

    const Veritabani &m_vt;
};
