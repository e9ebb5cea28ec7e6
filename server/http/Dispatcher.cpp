#include "Dispatcher.h"

#include "CallContext.h"
#include "Mesajlar.h"
#include "MethodPath.h"
#include "WireWriter.h"

Dispatcher::Dispatcher(const MethodTable &methods, SessionRegistry &sessions)
    : m_methods(methods)
    , m_sessions(sessions) {}

int Dispatcher::statusOf(CallError::Kind kind) {
    switch (kind) {
    case CallError::Kind::BadRequest:
        return 400;
    case CallError::Kind::Forbidden:
    case CallError::Kind::SessionExpired:
        return 403;
    case CallError::Kind::UnknownMethod:
        return 404;
    case CallError::Kind::NotImplemented:
        return 501;
    }
    return 500;
}

QString Dispatcher::sessionIdOf(const QByteArray &pragma) {
    for (QByteArray item : pragma.split(',')) {
        item = item.trimmed();
        if (item.startsWith("dssession="))
            return QString::fromLatin1(item.mid(int(sizeof "dssession=") - 1)).trimmed();
    }
    return QString();
}

// A caller without a session id gets a new session. An unknown or expired id is refused,
// except by the login, which starts afresh; the refusal still hands out a new session.
Session Dispatcher::openSession(const QString &id, bool login, bool &expired) const {
    expired = false;
    if (id.isEmpty())
        return m_sessions.create();
    if (std::optional<Session> session = m_sessions.resume(id))
        return *session;
    expired = !login;
    return m_sessions.create();
}

QByteArray Dispatcher::call(const MethodEntry &entry, const QStringList &pathInputs,
                            const QByteArray &body, const Session &session) const {
    if (entry.access == Access::Bound && !session.user)
        throw Mesaj::oturumYenilenemedi();
    if (!entry.handler)
        throw CallError(CallError::Kind::NotImplemented,
                        QStringLiteral("%1: not implemented yet").arg(entry.name));
    const CallArgs args = CallArgs::decode(entry.params, pathInputs, body);
    CallContext context(args, session);
    const WireWriter result = entry.handler(context);
    if (result.count() != entry.outputCount())
        throw std::logic_error("the handler wrote another number of values than declared");
    if (context.rebound())
        m_sessions.bind(session.id, context.user());
    return result.resultBody();
}

WireResponse Dispatcher::handle(const WireRequest &request) const {
    WireResponse response;
    const std::optional<MethodPath> path = MethodPath::parse(request.target);
    const MethodEntry *entry = nullptr;
    if (path) {
        response.method = path->name;
        for (const QString &name : path->candidateNames(request.verb)) {
            if ((entry = m_methods.find(name)))
                break;
        }
    }
    if (entry)
        response.method = entry->name;

    bool expired = false;
    const Session session =
        openSession(sessionIdOf(request.pragma), entry && entry->access == Access::Login, expired);
    try {
        if (expired)
            throw Mesaj::oturumSuresiDoldu();
        if (!entry)
            throw CallError(CallError::Kind::UnknownMethod,
                            QStringLiteral("unknown method: %1")
                                .arg(path ? path->name : QString::fromUtf8(request.target)));
        response.body = call(*entry, path->inputs, request.body, session);
    } catch (const CallError &e) {
        response.status = statusOf(e.kind());
        response.body = e.kind() == CallError::Kind::SessionExpired
                            ? WireWriter::sessionExpiredBody(e.message())
                            : WireWriter::errorBody(e.message());
    } catch (const std::exception &e) {
        response.status = 500;
        response.body = WireWriter::errorBody(Mesaj::sunucuHatasi());
        response.fault = QString::fromUtf8(e.what());
    } catch (...) {
        response.status = 500;
        response.body = WireWriter::errorBody(Mesaj::sunucuHatasi());
        response.fault = QStringLiteral("unknown exception");
    }
    response.pragma = "dssession=" + session.id.toLatin1()
                      + ",dssessionexpires=" + QByteArray::number(m_sessions.timeoutMs());
    return response;
}
