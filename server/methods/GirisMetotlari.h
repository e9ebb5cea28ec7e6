#pragma once

#include "IstekSiniri.h"
#include "WireWriter.h"

class CallContext;
class Veritabani;

// The login. BuyukGetir tells a client, before any password, whether its computer is
// registered and which version to run; GirisYap checks the name and password and binds a
// session. Failed tries are counted per computer and per address, and lock them out.
class GirisMetotlari {
public:
    explicit GirisMetotlari(const Veritabani &veritabani);

    WireWriter BuyukGetir(CallContext &c) const;
    WireWriter GirisYap(CallContext &c) const;

private:
    const Veritabani &m_vt;
    mutable IstekSiniri m_sorguSiniri; // BuyukGetir calls per address
};
