#pragma once

#include "WireWriter.h"

class CallContext;
class Veritabani;

// Delivery and cargo choices, turning the ticked basket lines into an order, and the orders
// a customer has sent with their lines and footers.
class SiparisMetotlari {
public:
    SiparisMetotlari(const Veritabani &veritabani, bool limitAsaniReddet)
        : m_vt(veritabani)
        , m_limitAsaniReddet(limitAsaniReddet) {}

    WireWriter TeslimVer(CallContext &c) const;
    WireWriter KargoVer(CallContext &c) const;
    WireWriter KargolarVer(CallContext &c) const;
    WireWriter SiparisKaydet(CallContext &c) const;
    WireWriter OncekiSiparisler(CallContext &c) const;
    WireWriter SiparisAyrintisi2(CallContext &c) const;
    WireWriter SiparisAytintisiDip(CallContext &c) const;

    // The name of an order state (SIPARIS.DURUM).
    static QString durumAdi(int durum);

private:
    WireWriter secenekler(const char *anahtar, const char *tablo) const;

    const Veritabani &m_vt;
    const bool m_limitAsaniReddet;
};
