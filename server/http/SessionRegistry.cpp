#include "SessionRegistry.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

namespace {
qint64 monotonicMs() {
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}
} // namespace

SessionRegistry::SessionRegistry(qint64 timeoutMs, Clock clock)
    : m_timeoutMs(timeoutMs)
    , m_clock(clock ? std::move(clock) : Clock(monotonicMs)) {}

// Three groups of digits as the platform writes them (123456.7890.345), here with 96 random
// bits so that an id cannot be guessed.
QString SessionRegistry::newId() {
    QRandomGenerator *random = QRandomGenerator::system();
    return QStringLiteral("%1.%2.%3")
        .arg(random->generate())
        .arg(random->generate())
        .arg(random->generate());
}

Session SessionRegistry::create() {
    const std::lock_guard lock(m_mutex);
    const qint64 now = m_clock();
    sweepExpired(now);
    QString id;
    do {
        id = newId();
    } while (m_sessions.contains(id));
    m_sessions.insert(id, Entry{std::nullopt, now});
    return Session{id, std::nullopt};
}

std::optional<Session> SessionRegistry::resume(const QString &id) {
    const std::lock_guard lock(m_mutex);
    const auto it = m_sessions.find(id);
    if (it == m_sessions.end())
        return std::nullopt;
    const qint64 now = m_clock();
    if (now - it->lastSeen > m_timeoutMs) {
        m_sessions.erase(it);
        return std::nullopt;
    }
    it->lastSeen = now;
    return Session{id, it->user};
}

void SessionRegistry::bind(const QString &id, const std::optional<SessionUser> &user) {
    const std::lock_guard lock(m_mutex);
    const auto it = m_sessions.find(id);
    if (it != m_sessions.end())
        it->user = user;
}

int SessionRegistry::count() const {
    const std::lock_guard lock(m_mutex);
    return int(m_sessions.size());
}

// At most once a minute, so that creating sessions stays cheap.
void SessionRegistry::sweepExpired(qint64 now) {
    if (now < m_nextSweep)
        return;
    m_nextSweep = now + 60'000;
    for (auto it = m_sessions.begin(); it != m_sessions.end();) {
        if (now - it->lastSeen > m_timeoutMs)
            it = m_sessions.erase(it);
        else
            ++it;
    }
}
