/*
 * Fetches one stock picture and reports failures. ResimGetir makes the server call through
 * SunucuCagir and decodes the bytes as JPEG into the ImageBox. Any std::exception, including the
 * local ResimOkunamadi, becomes a message whose prefix HataYazisi picks.
 */
#include "ResimGetir.h"

#include "ImageBox.h"

#include <ConnectionError.h>
#include <MessageBoxes.h>
#include <ServerError.h>
#include <SunucuCagir.h>

#include <QImage>

namespace {

// Bytes that the server sent as a picture but that are no JPEG.
class ResimOkunamadi : public std::runtime_error {
public:
    ResimOkunamadi()
        : std::runtime_error("Resim JPEG olarak okunamadı") {}
};

// The error's kind and text, as the plain box shows them.
QString HataYazisi(const std::exception &hata) {
    const QString metin = QString::fromUtf8(hata.what());
    if (dynamic_cast<const ResimOkunamadi *>(&hata))
        return QStringLiteral("EJPEG: ") + metin;
    if (dynamic_cast<const ConnectionError *>(&hata))
        return QStringLiteral("ConnectionError: ") + metin;
    if (dynamic_cast<const ServerError *>(&hata))
        return QStringLiteral("ServerError: ") + metin;
    // An exception of none of the kinds above is labelled "Exception".
    return QStringLiteral("Exception: ") + metin;
}

} // namespace

void ResimGetir(Connection &bagc, int stokno, ImageBox &image) {
    try {
        SunucuCagir(bagc, 1, [&](TServerMethods1Client &vekil) {
            qint64 boy = 0;
            const std::optional<QByteArray> akis = vekil.ResimVer5(stokno, boy);
            // A reported size of 0, or no stream, returns before decoding, so the box keeps its
            // former picture.
            if (boy == 0 || !akis)
                return;
            QImage resim;
            if (!resim.loadFromData(*akis, "JPEG"))
                throw ResimOkunamadi();
            image.setPicture(resim);
        });
    } catch (const std::exception &hata) {
        // Any failure closes the connection before the message is shown.
        bagc.close();
        MessageBoxes::showPlain(HataYazisi(hata));
    }
}
