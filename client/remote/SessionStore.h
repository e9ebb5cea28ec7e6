#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <mutex>

// The session ids the server issued, one per server address ("host:port"), and what renews
// an expired session: the computer id with the name and password typed at this run's login,
// kept in memory only and never written anywhere. Calls on every thread read and write it.
class SessionStore {
public:
    struct Credentials {
        QString computerId;
        QString name;
        QString password;
    };

    static SessionStore &shared();

    QByteArray session(const QString &address) const; // empty when none was issued
    void setSession(const QString &address, const QByteArray &id);
    void forget(const QString &address);

    Credentials credentials() const;
    void setCredentials(const Credentials &credentials); // set by a login that succeeded

private:
    mutable std::mutex m_mutex;
    QHash<QString, QByteArray> m_sessions;
    Credentials m_credentials;
};
