#pragma once

#include "PostaAyarlari.h"

#include <QByteArray>
#include <QString>

// One message to the firm's mailbox over SMTP (libcurl): STARTTLS whenever the server offers
// it, implicit TLS for smtps://, certificates checked against the system's store.
class SmtpGonderici {
public:
    struct Sonuc {
        bool gitti = false;
        bool kalici = false; // the server refused it for good (5xx); trying again is no use
        QString neden;
    };

    explicit SmtpGonderici(const PostaAyarlari &ayarlar);
    Sonuc gonder(const QByteArray &mesaj) const;

private:
    const PostaAyarlari &m_ayarlar;
};
