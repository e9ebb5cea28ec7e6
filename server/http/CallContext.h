#pragma once

#include "CallArgs.h"
#include "SessionRegistry.h"

#include <optional>

// What a handler sees of its request: the decoded inputs and the caller's session. The
// login rebinds the session through it; the dispatcher stores the binding afterwards.
class CallContext {
public:
    CallContext(const CallArgs &args, const Session &session)
        : m_args(args)
        , m_session(session) {}

    const CallArgs &args() const { return m_args; }
    const QString &sessionId() const { return m_session.id; }
    const std::optional<SessionUser> &user() const { return m_session.user; }
    // The bound registration; a session without one is refused (CallError, 403).
    const SessionUser &requireUser() const;

    void bind(const std::optional<SessionUser> &user);
    bool rebound() const { return m_rebound; }

private:
    const CallArgs &m_args;
    Session m_session;
    bool m_rebound = false;
};
