#pragma once

#include "BakiyeMetotlari.h"
#include "GirisMetotlari.h"
#include "HesapMetotlari.h"
#include "IstekMetotlari.h"
#include "KatalogMetotlari.h"
#include "MethodTable.h"
#include "RaporMetotlari.h"
#include "SepetMetotlari.h"
#include "SiparisMetotlari.h"
#include "TemsilciMetotlari.h"
#include "VitrinMetotlari.h"

class Veritabani;

// The server method class: every published method declared once, with its parameters in
// order, its result, who may call it and the handler that answers it. Methods without a
// handler are published and answer "not implemented yet".
class TServerMethods1 {
public:
    struct Ayarlar {
        int stokSatirLimiti = 1000; // rows of one stock search at most
        // An order beyond the customer's credit limit is refused, not only warned about.
        bool limitAsanSiparisiReddet = false;
    };

    TServerMethods1(const Veritabani &veritabani, const Ayarlar &ayarlar);

    MethodTable tablo() const;
    const KatalogMetotlari &katalog() const { return m_katalog; }
    const IstekMetotlari &istek() const { return m_istek; }

private:
    GirisMetotlari m_giris;
    KatalogMetotlari m_katalog;
    VitrinMetotlari m_vitrin;
    SepetMetotlari m_sepet;
    SiparisMetotlari m_siparis;
    TemsilciMetotlari m_temsilci;
    BakiyeMetotlari m_bakiye;
    HesapMetotlari m_hesap;
    IstekMetotlari m_istek;
    RaporMetotlari m_rapor;
};
