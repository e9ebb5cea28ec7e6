#pragma once

#include <SekmeSayfasi.h>

// The page "Sanal Pos": when it is shown, the customer's balance comes from the server and
// the firm's card payment page opens in the browser for that customer and balance. The page
// itself shows nothing. Its tab is not offered in the main window.
class SanalPosSayfasi : public SekmeSayfasi {
    Q_OBJECT
public:
    explicit SanalPosSayfasi(SayfaBaglami &baglam, QWidget *parent = nullptr);

    void Goster() override; // ssShow
    void ssShow();
    // The session customer's balance text from the server; empty when the connection could
    // not be made, the call failed or the server sent nothing.
    QString CariDurumGetir();

    // The payment page's address for a customer and balance, as the browser gets it: every
    // value percent-encoded on its own, so that a name with "&", "#" or "+" reaches the page
    // whole; a plain name reads as the whole address encoded at once would.
    static QString OdemeAdresi(int carino, const QString &cariAdi, const QString &bakiye);

    // Put in front of every place where Chrome is looked for; tests give a folder of their
    // own, so that no real browser starts.
    QString chromeKoku;

private:
    // Chrome when one is installed, else the desktop's default browser. False when no
    // browser could be asked.
    bool TarayicidaAc(const QString &adres) const;
};
