#pragma once

#include "KayitFormu.h"
#include "WireWriter.h"

class CallContext;
class Veritabani;

// What a customer asks of the firm outside ordering: its card for the forms, a mail to the
// firm and a password-change request; and what a stranger asks through the registration
// form. Requests are stored (MAIL_ISTEK, waiting) and mailed to the firm in the background.
class IstekMetotlari {
public:
    explicit IstekMetotlari(const Veritabani &veritabani)
        : m_vt(veritabani) {}

    WireWriter MobilCariBilgisiGetir(CallContext &c) const;
    WireWriter MailGonserCari(CallContext &c) const;
    WireWriter MailGonserCariNormal(CallContext &c) const;
    // A registration from the web form, already checked, from the address it came from.
    void kayitIstegiYaz(const KayitFormu::Alanlar &alanlar, const QString &adres) const;

private:
    // Stores one request of the kind (1 a mail, 2 a password change) with the body given.
    WireWriter istekYaz(CallContext &c, int tur, const QString &konu) const;

    const Veritabani &m_vt;
};
