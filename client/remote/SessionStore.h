#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <mutex>

// The session ids the server issued, one per server address ("host:port"), and the
// computer id that renews an expired session. Calls on every thread read and write it.
class SessionStore {
public:
    static SessionStore &shared();

    QByteArray session(const QString &address) const; // empty when none was issued
    void setSession(const QString &address, const QByteArray &id);
    void forget(const QString &address);

    QString computerId() const;
    void setComputerId(const QString &id); // set at login, once the machine is known

private:
    mutable std::mutex m_mutex;
    QHash<QString, QByteArray> m_sessions;
    QString m_computerId;
};
