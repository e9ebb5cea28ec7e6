#pragma once

#include "WireWriter.h"

class CallContext;
class Veritabani;
class Yetki;
struct SessionUser;

// The basket the server keeps for each customer: lines at stored prices, amounts computed
// on every read, the tick that decides which lines the next order takes.
class SepetMetotlari {
public:
    explicit SepetMetotlari(const Veritabani &veritabani)
        : m_vt(veritabani) {}

    WireWriter SepetVer2(CallContext &c) const;
    WireWriter SepetSecimGuncelle(CallContext &c) const;
    WireWriter SepetEkle2(CallContext &c) const;
    WireWriter SepetTopluEkle(CallContext &c) const;
    WireWriter SepetGuncelle2(CallContext &c) const;
    WireWriter SepetSatirSil(CallContext &c) const;
    WireWriter SepetHepsiniSil(CallContext &c) const;
    WireWriter CariVadeGunGecmismiBul(CallContext &c) const;

private:
    const Veritabani &m_vt;
};
