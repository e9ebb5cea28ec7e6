/*
 * Serves one HTTP connection at a time on a loopback port. Each new connection replaces the
 * current socket and clears the read buffer, and a request is answered once its blank line
 * arrives. A request line with ".sig " gets the signature bytes, or 404 when `imza` is empty. Any
 * other request gets the set status and body, with either a Content-Length or Connection: close,
 * and with `yarida` only the first half until kalaniGonder sends the rest.
 */
#include "HttpTestSunucusu.h"

HttpTestSunucusu::HttpTestSunucusu() {
    // No port is given, so a free port is chosen; port() reports it, and tests read it from there.
    sunucu.listen(QHostAddress::LocalHost);
    connect(&sunucu, &QTcpServer::newConnection, this, &HttpTestSunucusu::baglantiGeldi);
}

void HttpTestSunucusu::baglantiGeldi() {
    istemci = sunucu.nextPendingConnection();
    okunan.clear();
    connect(istemci, &QTcpSocket::readyRead, this, &HttpTestSunucusu::istekOku);
}

void HttpTestSunucusu::istekOku() {
    okunan += istemci->readAll();
    // Only the header block matters: the answer goes out as soon as the blank line is in, and any
    // request body is ignored.
    if (!okunan.contains("\r\n\r\n"))
        return;
    ++istekler;
    // Only the request line is checked: "GET /kurulum.sig HTTP/1.1" matches because the path is
    // followed by a space.
    const bool imzaMi = okunan.left(okunan.indexOf("\r\n")).contains(".sig ");
    okunan.clear();
    if (imzaMi) {
        istemci->write("HTTP/1.1 " + QByteArray(imza.isEmpty() ? "404 Not Found" : "200 OK")
                       + "\r\nContent-Length: " + QByteArray::number(imza.size())
                       + "\r\nContent-Type: application/octet-stream\r\n\r\n" + imza);
        return;
    }
    QByteArray basliklar = "HTTP/1.1 " + QByteArray::number(durum) + " "
                           + (durum == 200 ? "OK" : "Not Found") + "\r\n";
    // Without a length the client can tell the body has ended only when the connection closes, so
    // a whole body is followed by a disconnect below.
    basliklar += uzunlukYok ? QByteArray("Connection: close\r\n")
                            : "Content-Length: " + QByteArray::number(govde.size()) + "\r\n";
    basliklar += "Content-Type: application/octet-stream\r\n\r\n";
    istemci->write(basliklar);
    istemci->write(yarida ? govde.left(govde.size() / 2) : govde);
    if (!yarida && uzunlukYok)
        istemci->disconnectFromHost();
}

void HttpTestSunucusu::kalaniGonder() {
    // mid(size/2) starts exactly where left(size/2) stopped: for a 2 MiB body each half is 1 MiB,
    // and an odd size puts the extra byte here.
    istemci->write(govde.mid(govde.size() / 2));
}
