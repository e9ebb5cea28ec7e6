#pragma once

#include <QString>
#include <QStringList>

// varnelb2b-server import KIND FILE: the distributor's own data from CSV or .xlsx files
// (docs/import.md), one file in one transaction.
class IceAktarmaKomutu {
public:
    static const QString kullanim;
    // The program name, the kind, the file and the options; returns the exit code.
    static int calistir(const QStringList &argumanlar);
};
