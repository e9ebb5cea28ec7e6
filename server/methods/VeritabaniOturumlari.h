#pragma once

#include "SessionRegistry.h"

#include <QString>

#include <atomic>
#include <functional>

class Veritabani;

// Sessions kept in the database, so that every server process on it accepts them and a
// restart logs nobody out. Only the SHA-256 of an id is stored. A session ends after a
// stretch of inactivity, after its lifetime, or at its next call once its user, computer or
// customer is no longer active.
class VeritabaniOturumlari : public SessionRegistry {
public:
    using Saat = std::function<qint64()>; // milliseconds since 1970

    struct Sureler {
        qint64 hareketsizlikMs = 12LL * 3600 * 1000;
        qint64 omurMs = 7LL * 24 * 3600 * 1000;
    };

    VeritabaniOturumlari(const Veritabani &veritabani, Sureler sureler, Saat saat = {});

    QString open(const SessionUser &user) override;
    std::optional<SessionUser> resume(const QString &id) override;
    void end(const QString &id) override;
    void chooseCustomer(const QString &id, int customer) override;
    qint64 timeoutMs() const override { return m_sureler.hareketsizlikMs; }

    static QString ozet(const QString &id);

private:
    void eskileriSil(qint64 simdi);

    const Veritabani &m_vt;
    const Sureler m_sureler;
    const Saat m_saat;
    std::atomic<qint64> m_sonrakiTemizlik{0};
};
