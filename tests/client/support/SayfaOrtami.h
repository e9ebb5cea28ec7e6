#pragma once

#include "PencereAdimi.h"

#include <Connection.h>
#include <SayfaBaglami.h>
#include <TSonucBilgisi.h>

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

#include <functional>

// What the main window gives its pages, built for a test: a session record for one dealer,
// a connection to the given loopback port, the search bar (the upper-case box with "Ara" and
// "Temizle") and the seven busy animations, all in one window that holds the pages added to
// it. The web address for pictures points at the same port. When it goes, it waits for what
// its pages still do in the background and drops the window steps that were not taken.
class SayfaOrtami {
public:
    explicit SayfaOrtami(int port);
    ~SayfaOrtami();

    // Logs in from this computer id as the login window does (BuyukGetir, then GirisYap with
    // the name and password, which also renew an expired session) and takes the session
    // record the server gives. False when the server does not let the user in.
    bool GirisYap(const QString &bilgisayarId, const QString &kullanici,
                  const QString &sifre = QStringLiteral("1234"));

    template <class Sayfa> Sayfa *Ekle() {
        auto *sayfa = new Sayfa(baglam, &pencere);
        Yerlestir(sayfa);
        return sayfa;
    }

    // Waits until `bitti` holds, the event loop running meanwhile.
    static bool IslerBitsin(const std::function<bool()> &bitti, int ms = 20000);

    // The busy animation of that name ("gifekstre").
    QLabel *Animasyon(const char *ad) const;

    TSonucBilgisi sbilgi;
    Connection bagc;
    QWidget pencere;
    QLineEdit *araedit;
    QToolButton *SpeedButton1; // "Temizle"
    QToolButton *SpeedButton2; // "Ara"
    QLabel *gifstokara;
    QLabel *gifsepet;
    SayfaBaglami baglam;

private:
    void Yerlestir(SekmeSayfasi *sayfa);
};
