#include "SessionStore.h"

SessionStore &SessionStore::shared() {
    static SessionStore store;
    return store;
}

QByteArray SessionStore::session(const QString &address) const {
    std::lock_guard lock(m_mutex);
    return m_sessions.value(address);
}

void SessionStore::setSession(const QString &address, const QByteArray &id) {
    std::lock_guard lock(m_mutex);
    m_sessions.insert(address, id);
}

void SessionStore::forget(const QString &address) {
    std::lock_guard lock(m_mutex);
    m_sessions.remove(address);
}

QString SessionStore::computerId() const {
    std::lock_guard lock(m_mutex);
    return m_computerId;
}

void SessionStore::setComputerId(const QString &id) {
    std::lock_guard lock(m_mutex);
    m_computerId = id;
}
