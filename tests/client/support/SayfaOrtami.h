#pragma once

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
// "Temizle") and the busy animations, all in one window that holds the pages added to it.
// The web address for pictures points at the same port.
class SayfaOrtami {
public:
    explicit SayfaOrtami(int port);
    ~SayfaOrtami();

    // Logs in as the user registered for this computer id, as the login window does, and
    // takes the session record the server gives. False when the server knows no such user.
    bool GirisYap(const QString &bilgisayarId);

    template <class Sayfa> Sayfa *Ekle() {
        auto *sayfa = new Sayfa(baglam, &pencere);
        Yerlestir(sayfa);
        return sayfa;
    }

    // Runs `adim` as soon as a modal dialog of the class is open (with the dialog), then
    // keeps the event loop going; for a dialog that the code under test opens with exec().
    template <class Dialog> static void Acilinca(std::function<void(Dialog &)> adim) {
        AcilincaCalistir([adim](QWidget *w) {
            if (auto *d = qobject_cast<Dialog *>(w)) {
                adim(*d);
                return true;
            }
            return false;
        });
    }

    // Waits until every background job of the pages has handed back its continuation.
    static bool IslerBitsin(const std::function<bool()> &bitti, int ms = 20000);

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
    static void AcilincaCalistir(std::function<bool(QWidget *)> adim);
};
