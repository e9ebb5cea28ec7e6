#pragma once

#include <QString>
#include <QStringList>

// varnelb2b-server keygen FILE: the firm's Ed25519 key pair for signing the client's setup.
// FILE keeps the secret key (readable by its owner only), FILE.pub the public key that the
// client is built with or told of.
class AnahtarKomutu {
public:
    static const QString kullanim;
    static int calistir(const QStringList &argumanlar);
};
