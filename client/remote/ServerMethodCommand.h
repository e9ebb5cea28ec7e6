#pragma once

#include "Connection.h"

#include <WireReader.h>

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

// One server method prepared on one connection: its path is built once and reused. Every
// execution carries the session id of the server's address and keeps the one the server
// answers with; an expired session is renewed once, silently, by logging in again with this
// run's login, and the call repeated; the server's error form comes back as ServerError.
class ServerMethodCommand {
public:
    ServerMethodCommand(Connection &connection, const QString &method);

    QString text() const { return QStringLiteral("TServerMethods1.") + m_method; }
    // The body of the successful answer.
    QByteArray execute(const QByteArray &requestBody);

    // What any caller of the wire protocol reads the same way (the load generator too): the
    // method's path on a connection, the session id in a Pragma header ("dssession=<id>,...")
    // and the server's error form of an answer (none for a 200).
    static std::string pathOf(const Connection &connection, const QString &method);
    static QByteArray sessionIdOf(const QByteArray &pragma);
    static std::optional<WireReader::Fault> faultOf(const HttpAnswer &answer);

private:
    HttpAnswer send(const QByteArray &requestBody);
    // The answer of a call made without renewal; throws ServerError for an error answer.
    QByteArray sendOnce(const QByteArray &requestBody);
    bool renewSession();

    Connection &m_connection;
    QString m_method;
    std::string m_path;
};
