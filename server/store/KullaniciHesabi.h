#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class Veritabani;

// The users who log in, as the operator's commands keep them. Names and passwords are stored
// in upper case as the client sends them (BuyukHarfeCevir), because the login compares
// exactly; the password only as its hash. Every refusal throws
// VeritabaniHatasi with a text for the operator, and changes nothing.
class KullaniciHesabi {
public:
    struct Yeni {
        QString ad;
        int rol = 0;      // MUSTERITIPI
        QString cariKod;  // a dealer's customer
        int temsilci = 0; // a representative's number
        bool tumCariler = false;
        QString mail;
        QStringList bilgisayarlar; // computer ids registered for it
        QString sifre;
    };

    static constexpr int EnUzunSifre = 64; // the login takes no longer one

    static QString saklanacakAd(const QString &ad);
    // Why a password cannot be used; empty when it can.
    static QString sifreHatasi(const QString &sifre);

    // Adds the user; returns the name as stored.
    static QString ekle(const Veritabani &vt, const Yeni &yeni);
    // The same inside a transaction the caller holds.
    static QString ekle(const QSqlDatabase &db, const Yeni &yeni);
    static void sifreDegistir(const Veritabani &vt, const QString &ad, const QString &sifre);
    // Sets the stored hash of a password the user asked for.
    static void sifreOzetiYaz(const QSqlDatabase &db, int sirano, const QString &ozet);
    // Enables or disables the user; a disabled user's sessions end at once. Returns the
    // number of sessions ended.
    static int etkinlikAyarla(const Veritabani &vt, const QString &ad, bool aktif);

private:
    static int siraNo(const QSqlDatabase &db, const QString &ad); // throws when unknown
};
