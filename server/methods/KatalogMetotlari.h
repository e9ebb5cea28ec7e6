#pragma once

#include "FiyatBaglami.h"
#include "WireWriter.h"

#include <QByteArray>

#include <memory>

class CallContext;
class StokArama;
class StokOnbellegi;
class Veritabani;

// The catalogue: the stock search, the new items and the campaign items at the customer's
// prices, and the product pictures.
class KatalogMetotlari {
public:
    static constexpr int OneriSayisi = 20;

    KatalogMetotlari(const Veritabani &veritabani, int satirLimiti);
    ~KatalogMetotlari();

    WireWriter StokAraGetir(CallContext &c) const;
    // The few best matches of what is being typed into the search box.
    WireWriter StokOneriGetir(CallContext &c) const;
    // The items each code of a quick order's list names, by part code or OEM number.
    WireWriter StokKodlariBul(CallContext &c) const;
    // The equivalents of an item, with the search's columns.
    WireWriter MuadilVer(CallContext &c) const;
    WireWriter YenilerVer2(CallContext &c) const;
    WireWriter KampanyaliVer2(CallContext &c) const;
    WireWriter ResimVer5(CallContext &c) const;

    // The stored picture of an item, JPEG or PNG; empty when it has none.
    QByteArray resim(int stokno) const;

private:
    // The session's pricing for a customer argument, checked against the user's rights.
    FiyatBaglami baglam(CallContext &c, int carino) const;
    StokArama stoklar() const;
    // The search of `kod` for the session record `bilgi`, at most `limit` rows.
    WireWriter ara(CallContext &c, int limit) const;

    const Veritabani &m_vt;
    int m_satirLimiti;
    std::unique_ptr<StokOnbellegi> m_stoklar;
};
