#pragma once

#include "DataTable.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <memory>

namespace httplib {
class Client;
}

// A text as a JSON string value, quotes included.
QByteArray jsonString(const QString &value);

// One answer of the server as it left it.
struct WireAnswer {
    int status = 0; // 0 when the connection failed
    QByteArray body;
    QByteArray pragma;
    QByteArray contentType;

    // The body's "result" array parsed as JSON, and one value of it.
    QJsonValue result() const;
    QJsonValue resultAt(int i) const { return result()[i]; }
    // A table of the result, read as a client reads it.
    DataTable table(int i) const;
    // The text of {"error":...} or {"SessionExpired":...}.
    QString error() const;
};

// Where requests go: the server over a socket, or its dispatcher in the same process.
class WireEnd {
public:
    virtual ~WireEnd() = default;
    // One request; session is the id for the Pragma header, empty for none.
    virtual WireAnswer send(const QByteArray &verb, const QByteArray &target,
                            const QByteArray &body, const QString &session) = 0;
};

// The server over a loopback socket. One per thread, like a client's connection.
class SocketEnd : public WireEnd {
public:
    SocketEnd(const QString &host, quint16 port);
    ~SocketEnd() override;
    WireAnswer send(const QByteArray &verb, const QByteArray &target, const QByteArray &body,
                    const QString &session) override;

private:
    std::unique_ptr<httplib::Client> m_http;
};

// A bare client of the wire protocol for server tests: sends exactly the bytes it is given
// and keeps the session id the server hands out, as a client does.
class WireClient {
public:
    explicit WireClient(WireEnd &end)
        : m_end(end) {}

    // POST of a quoted method name with a body as it is.
    WireAnswer call(const QString &method, const QByteArray &body = QByteArray());
    // Any verb and target, for the other call forms and for malformed requests.
    WireAnswer send(const QByteArray &verb, const QByteArray &target,
                    const QByteArray &body = QByteArray());
    // GirisYap of a test user (TestSunucusu::bilgisayarId, password 1234); true when the
    // name and password were taken (an inactive account binds no session). The answer's
    // session record is kept in record.
    bool login(const QString &kullanici);

    QString session;
    QJsonObject record;

private:
    WireEnd &m_end;
};
