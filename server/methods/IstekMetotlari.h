#pragma once

#include "WireWriter.h"

class CallContext;
class Veritabani;

// What a customer asks of the firm outside ordering: its card for the forms, a mail to the
// firm and a password-change request. Requests are stored as outgoing mails (MAIL_ISTEK,
// waiting) for the firm's mail service to send; the server itself sends nothing.
class IstekMetotlari {
public:
    explicit IstekMetotlari(const Veritabani &veritabani)
        : m_vt(veritabani) {}

    WireWriter MobilCariBilgisiGetir(CallContext &c) const;
    WireWriter MailGonserCari(CallContext &c) const;
    WireWriter MailGonserCariNormal(CallContext &c) const;

private:
    // Stores one request of the kind (1 a mail, 2 a password change) with the body given.
    WireWriter istekYaz(CallContext &c, int tur, const QString &konu) const;

    const Veritabani &m_vt;
};
