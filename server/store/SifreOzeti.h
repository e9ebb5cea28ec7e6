#pragma once

#include <QByteArray>
#include <QString>

// Passwords are kept only as Argon2id hashes (libsodium's crypto_pwhash_str), made from the
// text exactly as the client sends it. One hash takes about 64 MB and a tenth of a second, so
// only a few are computed at once: a crowd of logins waits instead of exhausting memory.
class SifreOzeti {
public:
    // The hash of a password, in the self-describing form "$argon2id$v=19$m=...".
    static QString olustur(const QString &sifre);
    // Whether the password matches the hash; false for anything that is not a hash.
    static bool dogrula(const QString &ozet, const QString &sifre);
    // Whether a stored value is a hash at all (and not a password of an older schema).
    static bool ozetMi(const QString &deger);
    // A hash that no password matches, checked when there is no real one to check, so that
    // a wrong name costs as much time as a wrong password.
    static const QString &bosOzet();
};
