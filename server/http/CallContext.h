#pragma once

#include "CallArgs.h"
#include "SessionRegistry.h"

#include <optional>

// What a handler sees of its request: the decoded inputs, the caller's session and address.
// The login binds a session through it; the dispatcher stores the binding afterwards.
class CallContext {
public:
    CallContext(const CallArgs &args, const Session &session, const QString &peer = {})
        : m_args(args)
        , m_session(session)
        , m_peer(peer) {}

    const CallArgs &args() const { return m_args; }
    const QString &sessionId() const { return m_session.id; }
    const std::optional<SessionUser> &user() const { return m_session.user; }
    // The caller's network address, for limits per address.
    const QString &peer() const { return m_peer; }
    // The bound registration; a session without one is refused (CallError, 403).
    const SessionUser &requireUser() const;

    // A login that succeeded binds a new session to the user; one that failed binds none.
    void bind(const std::optional<SessionUser> &user);
    bool rebound() const { return m_rebound; }

private:
    const CallArgs &m_args;
    Session m_session;
    QString m_peer;
    bool m_rebound = false;
};
