#include "Dispatcher.h"

#include "BodyLimit.h"
#include "CallContext.h"
#include "Mesajlar.h"
#include "WireWriter.h"

Dispatcher::Dispatcher(const MethodTable &methods, SessionRegistry &sessions,
                       DatabaseGone databaseGone)
    : m_methods(methods)
    , m_sessions(sessions)
    , m_databaseGone(std::move(databaseGone)) {}

// SessionExpired shares 403 with Forbidden; handle() tells them apart by the body it writes.
int Dispatcher::statusOf(CallError::Kind kind) {
    switch (kind) {
    case CallError::Kind::BadRequest:
        return 400;
    case CallError::Kind::Forbidden:
    case CallError::Kind::SessionExpired:
        return 403;
    case CallError::Kind::UnknownMethod:
        return 404;
    case CallError::Kind::TooManyRequests:
        return 429;
    case CallError::Kind::NotImplemented:
        return 501;
    }
    // Reached only by a kind the switch does not list.
    return 500;
}

QString Dispatcher::sessionIdOf(const QByteArray &pragma) {
    // Example: "no-cache, dssession=abc " splits into "no-cache" and " dssession=abc "; after
    // trimming, the second matches and "abc" is returned. Only the first dssession item counts.
    for (QByteArray item : pragma.split(',')) {
        item = item.trimmed();
        if (item.startsWith("dssession="))
            return QString::fromLatin1(item.mid(int(sizeof "dssession=") - 1)).trimmed();
    }
    return QString();
}

// A caller without a session id works without one. An unknown or expired id is refused,
// except by the login, which starts afresh.
Session Dispatcher::openSession(const QString &id, bool login) const {
    if (id.isEmpty())
        return {};
    if (std::optional<SessionUser> user = m_sessions.resume(id))
        return {id, user};
    // A login with a stale id goes on without a session, so its answer carries no old id.
    if (login)
        return {};
    throw Mesaj::oturumSuresiDoldu();
}

// A login that binds a user gets a new session; the one it came with, if any, ends.
QByteArray Dispatcher::call(const MethodEntry &entry, const QStringList &pathInputs,
                            const WireRequest &request, Session &session) const {
    // A Bound method needs a session that resume() tied to a user.
    if (entry.access == Access::Bound && !session.user)
        throw Mesaj::oturumYok();
    if (!entry.handler)
        throw CallError(CallError::Kind::NotImplemented,
                        QStringLiteral("%1: not implemented yet").arg(entry.name));
    const CallArgs args = CallArgs::decode(entry.params, pathInputs, request.body);
    CallContext context(args, session, QString::fromLatin1(request.peer));
    const WireWriter result = entry.handler(context);
    // A logic_error is not a CallError, so handle() answers it through fail() with 500, or 503 if
    // the DatabaseGone callback says so.
    if (result.count() != entry.outputCount())
        throw std::logic_error("the handler wrote another number of values than declared");
    // session is the caller's reference, so handle() sends the new id back; after a rebind the
    // customer step is skipped.
    if (context.rebound() && context.user()) {
        if (!session.id.isEmpty())
            m_sessions.end(session.id);
        session = {m_sessions.open(*context.user()), context.user()};
    } else {
        keepCustomer(session, args);
    }
    return result.resultBody();
}

// A representative's calls carry the customer it has chosen in their session record.
void Dispatcher::keepCustomer(const Session &session, const CallArgs &args) const {
    if (!session.user || !session.user->isSalesRep())
        return;
    const int customer = args.recordCustomer();
    // A customer of 0 or less means none was named; an unchanged choice is not written again.
    if (customer > 0 && customer != session.user->customerInUse)
        m_sessions.chooseCustomer(session.id, customer);
}

const MethodEntry *Dispatcher::resolve(const std::optional<MethodPath> &path,
                                       const QByteArray &verb) const {
    if (!path)
        return nullptr;
    // The first candidate name found in the table wins, so the order candidateNames gives decides
    // between them.
    for (const QString &name : path->candidateNames(verb)) {
        if (const MethodEntry *entry = m_methods.find(name))
            return entry;
    }
    return nullptr;
}

// A call that failed because the database went away (restarted, say) rolled back with its
// connection: the caller may try again, which a 503 says, unlike a fault of the server.
void Dispatcher::fail(WireResponse &response, const std::exception *fault) const {
    const bool databaseGone = m_databaseGone && m_databaseGone(fault);
    response.status = databaseGone ? 503 : 500;
    response.body =
        WireWriter::errorBody(databaseGone ? Mesaj::veritabaniYok() : Mesaj::sunucuHatasi());
    // The exception text goes only to the log field; the client sees the fixed message body.
    response.fault = fault ? QString::fromUtf8(fault->what()) : QStringLiteral("unknown exception");
}

std::size_t Dispatcher::bodyLimit(const QByteArray &verb, const QByteArray &target) const {
    const MethodEntry *entry = resolve(MethodPath::parse(target), verb);
    // A target that names no known method is held to BodyLimit::envelope.
    return entry ? BodyLimit::of(*entry) : BodyLimit::envelope;
}

WireResponse Dispatcher::handle(const WireRequest &request) const {
    WireResponse response;
    const std::optional<MethodPath> path = MethodPath::parse(request.target);
    const MethodEntry *entry = resolve(path, request.verb);
    // The raw path name is logged even when no method matches; a resolved entry replaces it with
    // the entry's own name.
    if (path)
        response.method = path->name;
    if (entry)
        response.method = entry->name;

    Session session;
    try {
        // openSession runs inside the try so that its refusal becomes a response, and it runs
        // before the unknown-method check: a stale id on an unknown method gets the session
        // refusal, not 404.
        session = openSession(sessionIdOf(request.pragma), entry && entry->access == Access::Login);
        if (!entry)
            throw CallError(CallError::Kind::UnknownMethod,
                            QStringLiteral("unknown method: %1")
                                .arg(path ? path->name : QString::fromUtf8(request.target)));
        // path is set here, since resolve() returns an entry only for a parsed path.
        response.body = call(*entry, path->inputs, request, session);
    } catch (const CallError &e) {
        response.status = statusOf(e.kind());
        response.body = e.kind() == CallError::Kind::SessionExpired
                            ? WireWriter::sessionExpiredBody(e.message())
                            : WireWriter::errorBody(e.message());
    } catch (const std::exception &e) {
        fail(response, &e);
    } catch (...) {
        fail(response, nullptr);
    }
    // The id is sent back even after a failed call when the session was resumed or opened before
    // the failure.
    if (!session.id.isEmpty())
        response.pragma = "dssession=" + session.id.toLatin1()
                          + ",dssessionexpires=" + QByteArray::number(m_sessions.timeoutMs());
    return response;
}
