#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <memory>

namespace httplib {
class Client;
}

// A text as a JSON string value, quotes included.
QByteArray jsonString(const QString &value);

// One answer of the server as it came over the socket.
struct WireAnswer {
    int status = 0; // 0 when the connection failed
    QByteArray body;
    QByteArray pragma;

    // The body's "result" array (or "error", "SessionExpired") parsed as JSON.
    QJsonValue result() const;
    QJsonValue resultAt(int i) const { return result()[i]; }
    QString error() const;
};

// A bare client of the wire protocol for tests of the server binary: sends exactly the
// bytes it is given and keeps the session id the server hands out, as a client does.
class WireClient {
public:
    WireClient(const QString &host, quint16 port);
    ~WireClient();
    WireClient(const WireClient &) = delete;
    WireClient &operator=(const WireClient &) = delete;

    // POST of a quoted method name with a body as it is.
    WireAnswer call(const QString &method, const QByteArray &body = QByteArray());
    // Any verb and target, for the other call forms and for malformed requests.
    WireAnswer send(const QByteArray &verb, const QByteArray &target,
                    const QByteArray &body = QByteArray());
    // BuyukGetir for a computer ID; true when the session is then bound.
    bool login(const QString &computerId);

    QString session;

private:
    std::unique_ptr<httplib::Client> m_http;
};
