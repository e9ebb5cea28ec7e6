#pragma once

#include "WireWriter.h"

class CallContext;
class Veritabani;

// A customer's account: the statement, the invoices with their lines and footers, the
// payments with the receipts of card payments, the balance for the payment page, and the
// credit headroom with the overdue amounts by age.
class HesapMetotlari {
public:
    explicit HesapMetotlari(const Veritabani &veritabani)
        : m_vt(veritabani) {}

    WireWriter CariEkstreVer(CallContext &c) const;
    WireWriter FaturaGetir(CallContext &c) const;
    WireWriter FaturaAltGetir(CallContext &c) const;
    WireWriter Tahsilat(CallContext &c) const;
    WireWriter SanalposSiranoVer(CallContext &c) const;
    WireWriter SAnalPosPdfVer(CallContext &c) const;
    WireWriter CariDurumVer(CallContext &c) const;
    WireWriter CariRiskVer(CallContext &c) const;

private:
    const Veritabani &m_vt;
};
