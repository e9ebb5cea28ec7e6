#pragma once

#include <QString>
#include <QStringList>

// varnelb2b-server backup|restore FILE: a copy of the database taken while the server runs,
// and the database brought back from one.
class YedekKomutu {
public:
    static const QString kullanim;
    static const QString geriKullanim;
    static int al(const QStringList &argumanlar);
    static int geriYukle(const QStringList &argumanlar);
};
