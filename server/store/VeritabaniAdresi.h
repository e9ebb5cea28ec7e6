#pragma once

#include <QString>

// Where the database is, parsed from the address given on the command line:
//   sqlite:PATH                                  a SQLite file (created when missing)
//   postgresql://user:pass@host:port/db?opt=val  a PostgreSQL database (also postgres://)
struct VeritabaniAdresi {
    enum class Tur { SQLite, PostgreSQL };

    Tur tur = Tur::SQLite;
    QString dosya; // SQLite: the file path
    QString sunucu;
    int port = 5432;
    QString kullanici;
    QString sifre;
    QString veritabani;
    QString secenekler; // PostgreSQL connect options as "key=value;key=value"

    // Throws VeritabaniHatasi with a message naming the expected forms.
    static VeritabaniAdresi coz(const QString &adres);
    // "sqlite:" + the file in the user's data folder.
    static QString varsayilan();

    // The address without the password, for messages.
    QString gorunen() const;
    // A SQLite file that is not there: only init creates one.
    bool dosyaYok() const;
};
