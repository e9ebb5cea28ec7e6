#pragma once

#include <QString>

// Where the stored requests are delivered: the firm's mail server and mailbox.
struct PostaAyarlari {
    QString sunucu;        // smtp://host:587 (STARTTLS where offered) or smtps://host:465
    QString kullanici;     // empty: no login
    QString sifre;         // from a file or the environment, never from the command line
    QString gonderen;      // From:
    QString alici;         // the firm's address
    int ilkBeklemeSn = 60; // the first retry after a failure; each next one waits twice as long

    bool acikMi() const { return !sunucu.isEmpty(); }
};
