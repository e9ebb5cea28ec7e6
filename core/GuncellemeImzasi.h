#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Ed25519 signatures (libsodium) of the client's setup program: the server signs what it
// publishes with the firm's secret key, the client starts only a download whose signature
// its public key verifies. Keys are kept in small text files:
//   varnelb2b-ed25519-secret <base64 of 64 bytes>   (only on the server, mode 0600)
//   varnelb2b-ed25519-public <base64 of 32 bytes>   (built into the client, or named by it)
class GuncellemeImzasi {
public:
    struct AnahtarCifti {
        QByteArray gizli; // 64 bytes
        QByteArray acik;  // 32 bytes
    };

    static AnahtarCifti yeniAnahtar();
    static QByteArray gizliMetni(const QByteArray &gizli);
    static QByteArray acikMetni(const QByteArray &acik);
    // The key in such a text; nothing when the text is not a key of that kind.
    static std::optional<QByteArray> gizliOku(const QByteArray &metin);
    static std::optional<QByteArray> acikOku(const QByteArray &metin);

    static QByteArray imzala(const QByteArray &icerik, const QByteArray &gizli);
    static bool dogrula(const QByteArray &icerik, const QByteArray &imza, const QByteArray &acik);
};
