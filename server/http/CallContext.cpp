#include "CallContext.h"

#include "CallError.h"

const SessionUser &CallContext::requireUser() const {
    if (!m_session.user)
        throw CallError::forbidden(
            QStringLiteral("this session is not bound to a registered computer (call BuyukGetir)"));
    return *m_session.user;
}

void CallContext::bind(const std::optional<SessionUser> &user) {
    m_session.user = user;
    m_rebound = true;
}
