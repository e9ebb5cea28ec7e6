#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>

#include <optional>

class Connection;
class GifAnimator;
class Marquee;
class QLabel;
class TServerMethods1Client;

// What the distributor publishes to decorate the main window: the running text at the
// bottom, the main banner in the header, the strip under the header and the picture strip
// that scrolls above the running text. The main window builds the controls and hands them
// over; the start-up job fills them, one step after the other.
class Vitrin : public QObject {
    Q_OBJECT
public:
    struct Kontroller {
        GifAnimator *RxGIFAnimator1 = nullptr; // the main banner, 409 × 100, stretched
        GifAnimator *RxGIFAnimator2 = nullptr; // the strip under the header, as high as its picture
        Marquee *kayanyazi = nullptr;          // the running text
        Marquee *RealTimeMarquee1 = nullptr;   // the picture strip, hidden until it has one
        QLabel *Image3 = nullptr;              // holds the strip's picture, hidden
        QWidget *Panel5 = nullptr;             // the marquee area, 40 px plus the strip
    };

    Vitrin(const Kontroller &kontroller, QObject *parent);

    // The steps of the start-up job, on its pool thread. Each calls its server method on its
    // own clone of `bagc`, checked with the connection message (after which the step is
    // skipped), and has the controls changed on the user-interface thread, waiting for that.
    // An error of KayanYaziGetir propagates; the banner steps swallow theirs.
    static void KayanYaziAl(const QPointer<Vitrin> &vitrin, const Connection &bagc);
    static void BannerREsimAl(const QPointer<Vitrin> &vitrin, const Connection &bagc);
    static void BannerREsimAlUst(const QPointer<Vitrin> &vitrin, const Connection &bagc);
    static void BannerREsimAlAlt(const QPointer<Vitrin> &vitrin, const Connection &bagc);

    // What a banner method answered: nothing to show (the call failed, or the content is not
    // as long as announced), no picture (size 0: empty bytes), or the picture's bytes.
    using Banner = std::optional<QByteArray>;
    using BannerMetodu = std::optional<QByteArray> (TServerMethods1Client::*)(qint64 &);
    static Banner BannerIndir(const Connection &bagc, BannerMetodu metot);

    // On the user-interface thread, with what the steps fetched.
    void KayanYaziYaz(const QString &yazi);
    void AnaBannerGoster(const QByteArray &gif);
    void UstBannerGoster(const QByteArray &gif);
    void AltBannerGoster(const QByteArray &bitmap);
    // The picture of the strip's one drawn item: a copy of the held picture.
    QPixmap RealTimeMarquee1DrawItem(int item) const;

private:
    static void BannerAdimi(const QPointer<Vitrin> &vitrin, const Connection &bagc,
                            BannerMetodu metot, void (Vitrin::*goster)(const QByteArray &));

    Kontroller k;
};
