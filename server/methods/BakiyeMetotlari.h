#pragma once

#include "WireWriter.h"

class CallContext;
class Veritabani;

// The open order balances with their changes, the order lines of one item or of all, and the
// stock movements of an item.
//
// A balance is the part of an order line not delivered yet (MIKTAR − TESLIMEDILEN −
// IPTALEDILEN). It can be struck (BakiyeDuzenle), lowered to a new quantity (BakiyeDegistir)
// and, by the representative with price rights, given a new price and discount
// (BakiyeFiyatDegistir). Each change names the order line (siparissirano) together with the
// basket line it came from (sepetsirano) and answers 1 only when it was stored.
class BakiyeMetotlari {
public:
    explicit BakiyeMetotlari(const Veritabani &veritabani)
        : m_vt(veritabani) {}

    WireWriter BakiyelerVer2(CallContext &c) const;
    WireWriter BakiyeDuzenle(CallContext &c) const;
    WireWriter BakiyeDegistir(CallContext &c) const;
    WireWriter BakiyeFiyatDegistir(CallContext &c) const;
    WireWriter TumSiparislerVer(CallContext &c) const;
    WireWriter StokHareketVer(CallContext &c) const;

private:
    const Veritabani &m_vt;
};
