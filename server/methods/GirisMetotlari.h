#pragma once

#include "WireWriter.h"

class CallContext;
class Veritabani;

// The login: the user record registered for a computer, which also binds the session.
class GirisMetotlari {
public:
    explicit GirisMetotlari(const Veritabani &veritabani)
        : m_vt(veritabani) {}

    WireWriter BuyukGetir(CallContext &c) const;

private:
    const Veritabani &m_vt;
};
