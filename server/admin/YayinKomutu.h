#pragma once

#include <QString>
#include <QStringList>

// varnelb2b-server publish|unpublish: what the client shows around the catalogue (the
// marquee, the three banners, announcements and opening advertisements) and the client's
// setup program with the version every client must then run.
class YayinKomutu {
public:
    static const QString kullanim;
    static const QString kaldirKullanim;
    // The program name, what to publish and its arguments; returns the exit code.
    static int yayinla(const QStringList &argumanlar);
    static int kaldir(const QStringList &argumanlar);
};
