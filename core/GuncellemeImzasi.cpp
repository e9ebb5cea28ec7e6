/*
 * Wraps libsodium's Ed25519 key generation, detached signing and verification, and turns keys into
 * one-line texts of a fixed label followed by base64, and back. Each function that calls into
 * libsodium runs hazirla first, which throws when the library cannot start.
 */
#include "GuncellemeImzasi.h"

#include <sodium.h>

#include <stdexcept>

namespace {

const QByteArray gizliEtiket = "varnelb2b-ed25519-secret ";
const QByteArray acikEtiket = "varnelb2b-ed25519-public ";

void hazirla() {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
}

// Blanks and line ends around the text are trimmed, the label must open it, and the rest must be
// strict base64 of exactly the key's length; anything else gives no value. Since the labels
// differ, a public key text is never read as a secret one.
std::optional<QByteArray> oku(const QByteArray &metin, const QByteArray &etiket, qsizetype boy) {
    const QByteArray satir = metin.trimmed();
    if (!satir.startsWith(etiket))
        return std::nullopt;
    const QByteArray::FromBase64Result cozulen = QByteArray::fromBase64Encoding(
        satir.mid(etiket.size()), QByteArray::AbortOnBase64DecodingErrors);
    if (!cozulen || cozulen.decoded.size() != boy)
        return std::nullopt;
    return cozulen.decoded;
}

} // namespace

GuncellemeImzasi::AnahtarCifti GuncellemeImzasi::yeniAnahtar() {
    hazirla();
    AnahtarCifti cift{QByteArray(crypto_sign_SECRETKEYBYTES, '\0'),
                      QByteArray(crypto_sign_PUBLICKEYBYTES, '\0')};
    // libsodium takes the public key buffer first and the secret one second.
    crypto_sign_keypair(reinterpret_cast<unsigned char *>(cift.acik.data()),
                        reinterpret_cast<unsigned char *>(cift.gizli.data()));
    return cift;
}

QByteArray GuncellemeImzasi::gizliMetni(const QByteArray &gizli) {
    return gizliEtiket + gizli.toBase64() + '\n';
}

QByteArray GuncellemeImzasi::acikMetni(const QByteArray &acik) {
    return acikEtiket + acik.toBase64() + '\n';
}

std::optional<QByteArray> GuncellemeImzasi::gizliOku(const QByteArray &metin) {
    return oku(metin, gizliEtiket, crypto_sign_SECRETKEYBYTES);
}

std::optional<QByteArray> GuncellemeImzasi::acikOku(const QByteArray &metin) {
    return oku(metin, acikEtiket, crypto_sign_PUBLICKEYBYTES);
}

QByteArray GuncellemeImzasi::imzala(const QByteArray &icerik, const QByteArray &gizli) {
    hazirla();
    QByteArray imza(crypto_sign_BYTES, '\0');
    // The signature buffer has exactly crypto_sign_BYTES, so no length output is needed and null
    // is passed for it.
    crypto_sign_detached(reinterpret_cast<unsigned char *>(imza.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(icerik.constData()),
                         quint64(icerik.size()),
                         reinterpret_cast<const unsigned char *>(gizli.constData()));
    return imza;
}

bool GuncellemeImzasi::dogrula(const QByteArray &icerik, const QByteArray &imza,
                               const QByteArray &acik) {
    hazirla();
    // Wrong lengths return false before libsodium reads the buffers, which it takes to be of exact
    // size.
    if (imza.size() != crypto_sign_BYTES || acik.size() != crypto_sign_PUBLICKEYBYTES)
        return false;
    // libsodium returns 0 only when the signature matches the content and the key.
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(imza.constData()),
                                       reinterpret_cast<const unsigned char *>(icerik.constData()),
                                       quint64(icerik.size()),
                                       reinterpret_cast<const unsigned char *>(acik.constData()))
           == 0;
}
