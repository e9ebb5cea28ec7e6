#pragma once

#include "Islem.h"
#include "VeritabaniAdresi.h"

#include <QSqlDatabase>

#include <type_traits>

// The server's database: SQLite or PostgreSQL behind one interface.
//
// Every thread gets its own named connection, cloned from the same settings on first use
// and closed when the thread ends, because a Qt SQL connection may only be used by the thread
// that opened it. Handlers call baglanti() (or islem()) in the thread they run in and never
// pass a connection to another thread.
class Veritabani {
public:
    using Tur = VeritabaniAdresi::Tur;

    explicit Veritabani(const VeritabaniAdresi &adres);
    // Parses the address; throws VeritabaniHatasi on a malformed one.
    explicit Veritabani(const QString &adres);
    ~Veritabani();
    Veritabani(const Veritabani &) = delete;
    Veritabani &operator=(const Veritabani &) = delete;

    Tur tur() const { return m_adres.tur; }
    const VeritabaniAdresi &adres() const { return m_adres; }

    // This thread's open connection. Throws VeritabaniHatasi when the database cannot be
    // reached; the next call tries again.
    QSqlDatabase baglanti() const;
    // Closes this thread's connection (the next baglanti() opens a new one).
    void baglantiyiBirak() const;

    // Runs is(db) in one transaction on this thread's connection and commits; an exception
    // rolls everything back and propagates. A nested call runs in a savepoint of the outer
    // transaction. Returns what is returns.
    template <class F> decltype(auto) islem(F &&is) const {
        QSqlDatabase db = baglanti();
        Islem kapsam(*this, db);
        if constexpr (std::is_void_v<std::invoke_result_t<F, QSqlDatabase &>>) {
            is(db);
            kapsam.onayla();
        } else {
            auto sonuc = is(db);
            kapsam.onayla();
            return sonuc;
        }
    }

private:
    friend class Islem;
    int &islemDerinligi() const; // open transactions of this thread on this database

    QSqlDatabase ac(const QString &ad) const;
    void oturumuHazirla(const QSqlDatabase &db) const;

    VeritabaniAdresi m_adres;
    quint64 m_kimlik;
};
