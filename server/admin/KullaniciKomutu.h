#pragma once

#include <QString>
#include <QStringList>

// varnelb2b-server user add|passwd|disable|enable|list: the people who log in.
class KullaniciKomutu {
public:
    static const QString kullanim;
    // The program name, the subcommand and its arguments; returns the exit code.
    static int calistir(const QStringList &argumanlar);
};
