/*
 * requireUser turns a missing user into Mesaj::oturumYok(), and bind stores the user and marks the
 * context rebound.
 */
#include "CallContext.h"

#include "Mesajlar.h"

const SessionUser &CallContext::requireUser() const {
    if (!m_session.user)
        throw Mesaj::oturumYok();
    return *m_session.user;
}

void CallContext::bind(const std::optional<SessionUser> &user) {
    m_session.user = user;
    m_rebound = true;
}
