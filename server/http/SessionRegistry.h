#pragma once

#include "SessionUser.h"

#include <QHash>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>

struct Session {
    QString id;
    std::optional<SessionUser> user; // empty until the login binds it
};

// The live sessions. An id is drawn from the system's cryptographic random source; a
// session ends after a stretch of inactivity. Safe to use from every request thread.
class SessionRegistry {
public:
    using Clock = std::function<qint64()>; // milliseconds, monotonic

    explicit SessionRegistry(qint64 timeoutMs, Clock clock = {});

    Session create();
    // The session with this id, touched; nullopt when it is unknown or has expired.
    std::optional<Session> resume(const QString &id);
    void bind(const QString &id, const std::optional<SessionUser> &user);

    qint64 timeoutMs() const { return m_timeoutMs; }
    int count() const;

private:
    struct Entry {
        std::optional<SessionUser> user;
        qint64 lastSeen = 0;
    };

    static QString newId();
    void sweepExpired(qint64 now); // caller holds the lock

    const qint64 m_timeoutMs;
    const Clock m_clock;
    mutable std::mutex m_mutex;
    QHash<QString, Entry> m_sessions;
    qint64 m_nextSweep = 0;
};
