#pragma once

#include "CallArgs.h"
#include "CallError.h"
#include "MethodPath.h"
#include "MethodTable.h"
#include "SessionRegistry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <optional>

// One call as it came off the socket, and its answer; the socket itself is elsewhere.
struct WireRequest {
    QByteArray verb;   // GET, POST, ...
    QByteArray target; // the raw request target, still percent-encoded
    QByteArray body;
    QByteArray pragma; // the Pragma header, carrying dssession=<id>
    QByteArray peer;   // the caller's address
};

struct WireResponse {
    int status = 200;
    QByteArray body;
    QByteArray pragma; // dssession=<id>,dssessionexpires=<ms>; empty without a session
    QString method;    // for the request log
    QString fault;     // the cause of a 500, for the log only
};

// Route ► session ► decode ► authorise ► method ► encode, and the one place where a
// refusal or a fault becomes an HTTP status and an error body.
class Dispatcher {
public:
    // Whether a call failed because the database went away (a 503: the caller may try
    // again); a connection found broken is dropped on the way, so that the next call opens
    // a new one. Gets the fault, or nothing when what was thrown was no exception.
    using DatabaseGone = std::function<bool(const std::exception *fault)>;

    // Without that question every fault of a call is a 500.
    Dispatcher(const MethodTable &methods, SessionRegistry &sessions,
               DatabaseGone databaseGone = {});

    WireResponse handle(const WireRequest &request) const;
    // The largest body a request of this verb and target may carry (BodyLimit).
    std::size_t bodyLimit(const QByteArray &verb, const QByteArray &target) const;

    static int statusOf(CallError::Kind kind);
    // The session id of a Pragma header value; empty when it names none.
    static QString sessionIdOf(const QByteArray &pragma);

private:
    const MethodEntry *resolve(const std::optional<MethodPath> &path, const QByteArray &verb) const;
    Session openSession(const QString &id, bool login) const;
    QByteArray call(const MethodEntry &entry, const QStringList &pathInputs,
                    const WireRequest &request, Session &session) const;
    void keepCustomer(const Session &session, const CallArgs &args) const;
    void fail(WireResponse &response, const std::exception *fault) const;

    const MethodTable &m_methods;
    SessionRegistry &m_sessions;
    const DatabaseGone m_databaseGone;
};
