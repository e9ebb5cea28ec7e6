#pragma once

#include <QString>
#include <QStringList>

// varnelb2b-server computer approve|revoke|list: the computers users log in from.
class BilgisayarKomutu {
public:
    static const QString kullanim;
    // The program name, the subcommand and its arguments; returns the exit code.
    static int calistir(const QStringList &argumanlar);
};
