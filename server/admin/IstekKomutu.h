#pragma once

#include <QString>
#include <QStringList>

// varnelb2b-server requests list|approve|reject: what dealers and strangers asked the firm
// for. A password-change request, once approved, gives the user the password it asked for;
// an approved registration request makes the customer's user and registers its computer.
class IstekKomutu {
public:
    static const QString kullanim;
    // The program name, the subcommand and its arguments; returns the exit code.
    static int calistir(const QStringList &argumanlar);
};
