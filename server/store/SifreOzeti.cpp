/*
 * Hashes and checks passwords with libsodium's Argon2id string functions. The library is
 * initialised on first use, and the Yer guard lets at most two hashing calls run at once.
 */
#include "SifreOzeti.h"

#include "VeritabaniHatasi.h"

#include <sodium.h>

#include <semaphore>

namespace {

// Hashes computed at the same time; the others wait for a free place.
std::counting_semaphore<2> yerler(2);

// Holds one of the two places for its lifetime and releases it even when hashing throws.
class Yer {
public:
    Yer() { yerler.acquire(); }
    ~Yer() { yerler.release(); }
    Yer(const Yer &) = delete;
    Yer &operator=(const Yer &) = delete;
};

void sodiumHazirla() {
    // The function-local static runs sodium_init once, thread-safely. A failure is remembered and
    // thrown on every call.
    static const bool hazir = sodium_init() >= 0;
    if (!hazir)
        throw VeritabaniHatasi(QStringLiteral("libsodium could not be initialised"));
}

} // namespace

QString SifreOzeti::olustur(const QString &sifre) {
    sodiumHazirla();
    const QByteArray metin = sifre.toUtf8();
    char ozet[crypto_pwhash_STRBYTES];
    // The place is taken only around the costly call, after the text conversions.
    const Yer yer;
    if (crypto_pwhash_str(ozet, metin.constData(), quint64(metin.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw VeritabaniHatasi(QStringLiteral("out of memory while hashing a password"));
    return QString::fromLatin1(ozet);
}

bool SifreOzeti::dogrula(const QString &ozet, const QString &sifre) {
    sodiumHazirla();
    if (!ozetMi(ozet))
        return false;
    const QByteArray o = ozet.toLatin1();
    const QByteArray metin = sifre.toUtf8();
    const Yer yer;
    return crypto_pwhash_str_verify(o.constData(), metin.constData(), quint64(metin.size())) == 0;
}

bool SifreOzeti::ozetMi(const QString &deger) {
    // The length bound keeps the value within libsodium's size for a hash string.
    return deger.startsWith(QLatin1String("$argon2id$")) && deger.size() < crypto_pwhash_STRBYTES;
}

const QString &SifreOzeti::bosOzet() {
    static const QString ozet = [] {
        sodiumHazirla();
        QByteArray rastgele(32, '\0');
        randombytes_buf(rastgele.data(), size_t(rastgele.size()));
        return olustur(QString::fromLatin1(rastgele.toHex()));
    }();
    return ozet;
}
