#pragma once

#include "ImageBox.h"

#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// A picture control that downloads its picture from the firm's web server by address, in
// the background, and shows it when it arrives. Until then, whatever lies below it shows
// through. A download still running when the control goes is aborted and its completion
// dropped, since the request and its reply die with the control.
class TAsyncResim : public ImageBox {
    Q_OBJECT
public:
    explicit TAsyncResim(QWidget *parent = nullptr);
    ~TAsyncResim() override;

    QString Url() const { return FUrl; }
    // A new, different address starts a download; the same address again does nothing.
    void setUrl(const QString &url);

    // Builds the picture from a response by its content type ("image/jpeg", "image/jpg",
    // "image/png", "image/bmp"); other kinds, and bytes that do not decode, give false and
    // leave the control as it was.
    bool GrafikYukle(const QString &icerikTuru, const QByteArray &veri);

private:
    void IndirBaslat();
    void Geldi(QNetworkReply *cevap);
    void VeriAlindi(QNetworkReply *cevap);

    QString FUrl;
    QNetworkAccessManager *FHTTPClient;
    bool iptal = false;
};
