#pragma once

#include <QString>
#include <QStringList>

// varnelb2b-server export orders: the orders not handed to the accounting system yet, with
// their lines, as CSV, .xlsx or JSON. The file is written whole or not at all, and the orders
// are marked as exported in the same transaction, so a failed write marks nothing and a
// second run exports nothing new.
class DisaAktarmaKomutu {
public:
    static const QString kullanim;
    // The program name, "orders" and the options; returns the exit code.
    static int calistir(const QStringList &argumanlar);
};
