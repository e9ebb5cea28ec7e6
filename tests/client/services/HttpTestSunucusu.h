#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// A loopback HTTP server for one download at a time. It answers a GET of a signature (a path
// ending in ".sig") with the set signature, and every other GET with the set status and body,
// optionally without a content length, and can hold back the second half of the body until
// the test lets it go.
class HttpTestSunucusu : public QObject {
    Q_OBJECT
public:
    HttpTestSunucusu();

    quint16 port() const { return sunucu.serverPort(); }
    int istekSayisi() const { return istekler; }

    int durum = 200;
    QByteArray govde;
    bool uzunlukYok = false;
    bool yarida = false; // stop after the first half of the body
    QByteArray imza;     // empty: a signature is not found (404)

    void kalaniGonder();

private:
    void baglantiGeldi();
    void istekOku();

    QTcpServer sunucu;
    QPointer<QTcpSocket> istemci;
    QByteArray okunan;
    int istekler = 0;
};
