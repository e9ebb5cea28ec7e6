#pragma once

#include "PencereAdimi.h"

#include <ScriptedMessageBoxes.h>

#include <QTemporaryDir>

#include <functional>
#include <memory>

class QWidget;
class SekmeSayfasi;
class TForm1;
class TestSunucusu;

// What the client's end-to-end tests share: a private data folder for the remember-me and
// client settings files, the client settings pointed at the test server, this machine's
// computer ID standing for a registered one (through the client's alias table), scripted
// message boxes and a recorded process ending instead of the real one.
class IstemciTestOrtami {
public:
    IstemciTestOrtami();
    ~IstemciTestOrtami();
    IstemciTestOrtami(const IstemciTestOrtami &) = delete;
    IstemciTestOrtami &operator=(const IstemciTestOrtami &) = delete;

    // This machine's computer ID before any alias; empty on a machine without disk serial
    // or network adapter, where the tests that log in cannot run.
    static QString hamBilgisayarId();

    // The client settings in use: the server of `sunucu`.
    static void sunucuyaBagla(const TestSunucusu &sunucu);
    // From now on the client computes `bilgisayarId` as this machine's computer ID.
    void bilgisayarOl(const QString &bilgisayarId);

    QString ayarDosyasi() const; // "ayar.ini"

    // Fresh boxes, a zero ending count and no steps left waiting; for init().
    void sifirla();

    std::unique_ptr<ScriptedMessageBoxes> kutular;
    int sonlandirma = 0;

private:
    QTemporaryDir m_klasor;
};

// Closes the opening advertisement with "Kapat" as soon as it is shown, after `adim` (if any)
// has looked at it.
void ReklamiKapat(std::function<void(QWidget *)> adim = {});

// In an open login window: types the name and the password and presses Enter in the
// password field.
void GirisYaz(QWidget *girisform, const QString &ad, const QString &sifre);

// In an open customer console: lists every customer, focuses row `satir` and presses "Seç".
// The chosen customer's number.
int KonsoldaSec(QWidget *seccari, int satir);
// The same for the customer `carino`.
void KonsoldaCariSec(QWidget *seccari, int carino);

// Every money column of the demo's documents a thousand times larger: amounts from a few
// thousand lira to millions, as a big dealer's are. False when the database refused.
bool TutarlariBuyut(TestSunucusu &sunucu);

// Makes `sayfa` the main window's active page and waits for its load.
void SayfaAc(TForm1 &form, SekmeSayfasi *sayfa);
// Opens the document of the first account statement row whose kind contains `tur`
// ("Fatura", "Tahsilat") as "Hareket İncele" does.
void EkstreBelgesiAc(TForm1 &form, const QString &tur);
