/*
 * Downloads the control's picture over HTTP and shows it once the reply completes. setUrl starts a
 * request through the control's own network manager. Each reply reports progress to VeriAlindi and
 * completion to Geldi, and Geldi passes the body and content type to GrafikYukle to decode and set
 * the picture. The iptal flag is set only in the destructor and makes any later progress abort its
 * reply.
 */
#include "TAsyncResim.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

TAsyncResim::TAsyncResim(QWidget *parent)
    : ImageBox(parent)
    , FHTTPClient(new QNetworkAccessManager(this)) {}

TAsyncResim::~TAsyncResim() {
    iptal = true;
    // A download still running is cut off; what it would still report is not for this
    // control any more, so it is disconnected first.
    const auto cevaplar = FHTTPClient->findChildren<QNetworkReply *>();
    // Replies are children of the manager, so findChildren finds those still alive. Disconnecting
    // first keeps the finished signal that abort emits from reaching Geldi on a control being
    // destroyed.
    for (QNetworkReply *cevap : cevaplar) {
        cevap->disconnect(this);
        cevap->abort();
    }
}

void TAsyncResim::setUrl(const QString &url) {
    if (url == FUrl)
        return;
    FUrl = url;
    IndirBaslat();
}

void TAsyncResim::IndirBaslat() {
    if (FUrl.isEmpty())
        return;
    QNetworkReply *cevap = FHTTPClient->get(QNetworkRequest(QUrl(FUrl)));
    connect(cevap, &QNetworkReply::downloadProgress, this, [this, cevap] { VeriAlindi(cevap); });
    connect(cevap, &QNetworkReply::finished, this, [this, cevap] { Geldi(cevap); });
}

void TAsyncResim::VeriAlindi(QNetworkReply *cevap) {
    if (iptal)
        cevap->abort();
}

void TAsyncResim::Geldi(QNetworkReply *cevap) {
    // Scheduled before the checks, so the reply is freed on every path, including errors and empty
    // bodies.
    cevap->deleteLater();
    if (cevap->error() != QNetworkReply::NoError)
        return;
    const QByteArray veri = cevap->readAll();
    if (veri.isEmpty())
        return;
    GrafikYukle(QString::fromLatin1(cevap->rawHeader("Content-Type")), veri);
}

bool TAsyncResim::GrafikYukle(const QString &icerikTuru, const QByteArray &veri) {
    // mid(6) drops the "image/" prefix, so "image/PNG" gives "png". A type carrying parameters
    // after a semicolon matches none of the cases and gives false.
    const QString tur = icerikTuru.mid(6).toLower();
    const char *bicim = nullptr;
    if (tur == QLatin1String("jpeg") || tur == QLatin1String("jpg"))
        bicim = "JPEG";
    else if (tur == QLatin1String("bmp"))
        bicim = "BMP";
    else if (tur == QLatin1String("png"))
        bicim = "PNG";
    else
        return false;
    QImage resim;
    if (!resim.loadFromData(veri, bicim))
        return false;
    setPicture(resim);
    return true;
}
