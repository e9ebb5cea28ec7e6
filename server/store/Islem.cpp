/*
 * Nests transactions on one connection through a depth counter shared via the Veritabani. Depth 1
 * begins the real transaction, and deeper levels open savepoints named islem_ followed by the
 * depth. onayla commits or releases. Otherwise the destructor rolls back, and either path sets the
 * counter to one below this level, so objects must finish in reverse order of creation.
 */
#include "Islem.h"

#include "Sorgu.h"
#include "Veritabani.h"

Islem::Islem(const Veritabani &veritabani, const QSqlDatabase &db)
    : m_veritabani(veritabani)
    , m_db(db)
    , m_seviye(veritabani.islemDerinligi() + 1) {
    if (m_seviye == 1)
        Sorgu::yurut(m_db, veritabani.tur() == Veritabani::Tur::SQLite
                               ? QStringLiteral("BEGIN IMMEDIATE")
                               : QStringLiteral("BEGIN"));
    else
        Sorgu::yurut(m_db, QStringLiteral("SAVEPOINT ") + kayitNoktasi());
    // The counter is raised only after the statement has run, so a BEGIN that throws leaves the
    // depth unchanged, and no destructor runs for it.
    veritabani.islemDerinligi() = m_seviye;
}

Islem::~Islem() {
    if (m_bitti)
        return;
    // The depth is restored before the statements, which may throw and are swallowed below.
    m_veritabani.islemDerinligi() = m_seviye - 1;
    try {
        if (m_seviye == 1)
            Sorgu::yurut(m_db, QStringLiteral("ROLLBACK"));
        else { // rolled back and gone, so that failed steps do not pile up savepoints
            Sorgu::yurut(m_db, QStringLiteral("ROLLBACK TO SAVEPOINT ") + kayitNoktasi());
            Sorgu::yurut(m_db, QStringLiteral("RELEASE SAVEPOINT ") + kayitNoktasi());
        }
    } catch (...) {
        // The connection is gone; the server drops the open transaction with it.
    }
}

void Islem::onayla() {
    if (m_seviye == 1)
        Sorgu::yurut(m_db, QStringLiteral("COMMIT"));
    else
        Sorgu::yurut(m_db, QStringLiteral("RELEASE SAVEPOINT ") + kayitNoktasi());
    m_bitti = true;
    m_veritabani.islemDerinligi() = m_seviye - 1;
}

QString Islem::kayitNoktasi() const {
    return QStringLiteral("islem_") + QString::number(m_seviye);
}
