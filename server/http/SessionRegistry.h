#pragma once

#include "SessionUser.h"

#include <QString>

#include <optional>

struct Session {
    QString id;                      // empty when the caller has none
    std::optional<SessionUser> user; // set for a live session
};

// Where sessions live. Only a login that binds a user makes one, so a request without a
// valid session stores nothing. Safe to use from every request thread.
class SessionRegistry {
public:
    virtual ~SessionRegistry() = default;

    // A new session bound to the user; returns its id.
    virtual QString open(const SessionUser &user) = 0;
    // The user of a live session, touched; nullopt when the id is unknown, has expired, or
    // its user, computer or customer is no longer active (the session then ends).
    virtual std::optional<SessionUser> resume(const QString &id) = 0;
    virtual void end(const QString &id) = 0;
    // The customer a representative now works for, kept only when within its rights.
    virtual void chooseCustomer(const QString &id, int customer) = 0;
    // Milliseconds of inactivity that end a session.
    virtual qint64 timeoutMs() const = 0;

    // Three groups of digits as the platform writes them (123456.7890.345), here with 96
    // bits from the system's cryptographic source, so that an id cannot be guessed.
    static QString newId();
};
