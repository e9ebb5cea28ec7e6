/*
 * Fills the main window's decorative controls from server calls. The static steps run on a worker:
 * each calls the server through KopyaIleCagir, then uses ArayuzdeCalistir to run the matching
 * method on the user-interface thread. The object is held by QPointer, so a Vitrin already
 * destroyed is skipped. The three banner steps share BannerAdimi, which pairs a server method with
 * a display method. The bottom strip's picture is held in Image3 and drawn by the marquee through
 * RealTimeMarquee1DrawItem.
 */
#include "Vitrin.h"

#include <ArkaPlan.h>
#include <GifAnimator.h>
#include <Marquee.h>
#include <SunucuCagir.h>

#include <QLabel>

namespace {
constexpr int KayanYaziYuksekligi = 40;
constexpr qsizetype EnKucukBitmap = 11; // a Windows bitmap's headers alone are longer
} // namespace

Vitrin::Vitrin(const Kontroller &kontroller, QObject *parent)
    : QObject(parent)
    , k(kontroller) {
    // The marquee gets its drawn item's picture through this callback; the item index is ignored.
    k.RealTimeMarquee1->setDrawItem([this](int item) { return RealTimeMarquee1DrawItem(item); });
}

void Vitrin::KayanYaziAl(const QPointer<Vitrin> &vitrin, const Connection &bagc) {
    QString yazi;
    // When the connection check fails, the step ends and the running text stays as it was.
    if (!KopyaIleCagir(bagc, 1,
                       [&](TServerMethods1Client &vekil) { yazi = vekil.KayanYaziGetir(); }))
        return;
    ArayuzdeCalistir([vitrin, yazi] {
        if (vitrin)
            vitrin->KayanYaziYaz(yazi);
    });
}

void Vitrin::KayanYaziYaz(const QString &yazi) {
    k.kayanyazi->stop();
    k.kayanyazi->clearItems();
    // Whitespace-only text leaves the marquee with no items, but it is still restarted.
    if (!yazi.trimmed().isEmpty())
        k.kayanyazi->addTextItem(yazi);
    k.kayanyazi->start();
}

Vitrin::Banner Vitrin::BannerIndir(const Connection &bagc, BannerMetodu metot) {
    Banner banner;
    try {
        KopyaIleCagir(bagc, 1, [&](TServerMethods1Client &vekil) {
            // The server method fills size. Size 0 gives empty bytes (no picture). Size 5000 with
            // 5000 bytes gives the bytes. Size 5000 with 4000 bytes, or no content at all, leaves
            // banner empty, so nothing is shown.
            qint64 size = 0;
            const std::optional<QByteArray> icerik = (vekil.*metot)(size);
            if (size == 0)
                banner = QByteArray();
            else if (icerik && icerik->size() == size)
                banner = *icerik;
        });
    } catch (const std::exception &) {
        // A std::exception from the call becomes "nothing to show" instead of leaving the step.
        banner.reset();
    }
    return banner;
}

void Vitrin::BannerAdimi(const QPointer<Vitrin> &vitrin, const Connection &bagc, BannerMetodu metot,
                         void (Vitrin::*goster)(const QByteArray &)) {
    const Banner banner = BannerIndir(bagc, metot);
    // An empty optional means no user-interface work at all. Empty bytes still go through, so the
    // display method can collapse its control.
    if (!banner)
        return;
    // The bytes are captured by value, since banner lives only in this worker call.
    ArayuzdeCalistir([vitrin, goster, resim = *banner] {
        if (vitrin)
            (vitrin->*goster)(resim);
    });
}

void Vitrin::BannerREsimAl(const QPointer<Vitrin> &vitrin, const Connection &bagc) {
    BannerAdimi(vitrin, bagc, &TServerMethods1Client::BannerResimVer, &Vitrin::AnaBannerGoster);
}

void Vitrin::BannerREsimAlUst(const QPointer<Vitrin> &vitrin, const Connection &bagc) {
    BannerAdimi(vitrin, bagc, &TServerMethods1Client::BannerResimVer2, &Vitrin::UstBannerGoster);
}

void Vitrin::BannerREsimAlAlt(const QPointer<Vitrin> &vitrin, const Connection &bagc) {
    BannerAdimi(vitrin, bagc, &TServerMethods1Client::BannerResimVer3, &Vitrin::AltBannerGoster);
}

// Without a picture the header keeps what it shows.
void Vitrin::AnaBannerGoster(const QByteArray &gif) {
    if (!gif.isEmpty())
        k.RxGIFAnimator1->loadGif(gif);
}

void Vitrin::UstBannerGoster(const QByteArray &gif) {
    // No picture: the strip is cleared and collapsed to zero height. A picture that fails to load
    // leaves the strip unchanged.
    if (gif.isEmpty()) {
        k.RxGIFAnimator2->clear();
        k.RxGIFAnimator2->setFixedHeight(0);
    } else if (k.RxGIFAnimator2->loadGif(gif)) {
        k.RxGIFAnimator2->setFixedHeight(k.RxGIFAnimator2->pictureSize().height());
    }
}

void Vitrin::AltBannerGoster(const QByteArray &bitmap) {
    // No picture: the marquee area shrinks to the running text's 40 px, and the strip itself is
    // not touched.
    if (bitmap.isEmpty()) {
        k.Panel5->setFixedHeight(KayanYaziYuksekligi);
        return;
    }
    QPixmap resim;
    // Bytes that are too short or do not decode leave every control unchanged.
    if (bitmap.size() < EnKucukBitmap || !resim.loadFromData(bitmap, "BMP"))
        return;
    k.Image3->setPixmap(resim);
    Marquee *serit = k.RealTimeMarquee1;
    serit->stop();
    serit->clearItems();
    serit->addDrawnItem();
    serit->setFixedHeight(resim.height());
    serit->show();
    serit->start();
    // The panel holds the strip above the running text, so a 60 px picture makes it 100 px.
    k.Panel5->setFixedHeight(resim.height() + KayanYaziYuksekligi);
}

QPixmap Vitrin::RealTimeMarquee1DrawItem(int) const {
    return k.Image3->pixmap();
}
