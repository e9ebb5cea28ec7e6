/*
 * One store for the whole process, created on first use. Every accessor locks the same mutex, so a
 * session id or the credentials are read and written whole from any thread.
 */
#include "SessionStore.h"

SessionStore &SessionStore::shared() {
    static SessionStore store;
    return store;
}

QByteArray SessionStore::session(const QString &address) const {
    std::lock_guard lock(m_mutex);
    // An address with no session gives an empty id.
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

SessionStore::Credentials SessionStore::credentials() const {
    std::lock_guard lock(m_mutex);
    return m_credentials;
}

void SessionStore::setCredentials(const Credentials &credentials) {
    std::lock_guard lock(m_mutex);
    m_credentials = credentials;
}
