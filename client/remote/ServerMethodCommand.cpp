#include "ServerMethodCommand.h"

#include "ServerError.h"
#include "SessionStore.h"

#include <WireWriter.h>

ServerMethodCommand::ServerMethodCommand(Connection &connection, const QString &method)
    : m_connection(connection)
    , m_method(method)
    , m_path(pathOf(connection, method)) {}

// The quoted name is called as it is, without the verb prefixes REST adds otherwise.
std::string ServerMethodCommand::pathOf(const Connection &connection, const QString &method) {
    // With restPath "/x/rest/" and method "SepetSayisi", the path is
    // "/x/rest/TServerMethods1/%22SepetSayisi%22/".
    return connection.restPath() + "TServerMethods1/%22" + method.toStdString() + "%22/";
}

// "dssession=<id>,dssessionexpires=<ms>" → <id>
QByteArray ServerMethodCommand::sessionIdOf(const QByteArray &pragma) {
    static const QByteArray key = QByteArrayLiteral("dssession=");
    // Items may have spaces after the commas. The first item starting with the key wins, and a
    // header without the key gives an empty id, which send does not store.
    for (const QByteArray &part : pragma.split(',')) {
        const QByteArray item = part.trimmed();
        if (item.startsWith(key))
            return item.mid(key.size());
    }
    return {};
}

QByteArray ServerMethodCommand::execute(const QByteArray &requestBody) {
    HttpAnswer answer = send(requestBody);
    std::optional<WireReader::Fault> fault = faultOf(answer);
    // Renewal happens at most once. If the repeated call also fails, even with an expired session
    // again, its fault is thrown.
    if (fault && fault->sessionExpired && renewSession()) {
        answer = send(requestBody);
        fault = faultOf(answer);
    }
    if (fault)
        throw ServerError(fault->message, answer.status);
    return answer.body;
}

HttpAnswer ServerMethodCommand::send(const QByteArray &requestBody) {
    SessionStore &sessions = SessionStore::shared();
    const QString address = m_connection.address();
    HttpAnswer answer = m_connection.post(m_path, requestBody, sessions.session(address));
    const QByteArray session = sessionIdOf(answer.pragma);
    // An answer without an id keeps the stored one; only a new id replaces it.
    if (!session.isEmpty())
        sessions.setSession(address, session);
    return answer;
}

QByteArray ServerMethodCommand::sendOnce(const QByteArray &requestBody) {
    const HttpAnswer answer = send(requestBody);
    if (const std::optional<WireReader::Fault> fault = faultOf(answer))
        throw ServerError(fault->message, answer.status);
    return answer.body;
}

// The login's two calls again; a refusal (too many tries, say) reaches the user with the
// server's words. A login that no longer succeeds leaves no session, and the repeated call
// then tells the user the session has ended.
bool ServerMethodCommand::renewSession() {
    const SessionStore::Credentials login = SessionStore::shared().credentials();
    // With no stored login there is nothing to replay, and the original expired-session fault
    // reaches the caller.
    if (login.computerId.isEmpty() || login.name.isEmpty())
        return false;
    // Forgetting the old id first sends both login calls without a session. A refusal throws
    // ServerError out of sendOnce and through execute.
    SessionStore::shared().forget(m_connection.address());
    ServerMethodCommand(m_connection, QStringLiteral("BuyukGetir"))
        .sendOnce(WireWriter().add(login.computerId).requestBody());
    ServerMethodCommand(m_connection, QStringLiteral("GirisYap"))
        .sendOnce(
            WireWriter().add(login.computerId).add(login.name).add(login.password).requestBody());
    return true;
}

std::optional<WireReader::Fault> ServerMethodCommand::faultOf(const HttpAnswer &answer) {
    // A non-200 body that WireReader cannot read as a fault still becomes one, with sessionExpired
    // false and the trimmed body as its text; an empty body with status 500 gives "HTTP 500".
    if (answer.status == 200)
        return std::nullopt;
    if (std::optional<WireReader::Fault> fault = WireReader::fault(answer.body))
        return fault;
    const QString text = QString::fromUtf8(answer.body).trimmed();
    return WireReader::Fault{false,
                             text.isEmpty() ? QStringLiteral("HTTP %1").arg(answer.status) : text};
}
