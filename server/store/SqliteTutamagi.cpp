/*
 * Extracts the raw sqlite3 handle from a Qt connection, or nullptr otherwise.
 */
#include "SqliteTutamagi.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

sqlite3 *SqliteTutamagi(const QSqlDatabase &db) {
    const QVariant tutamak = db.driver()->handle();
    if (qstrcmp(tutamak.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(tutamak.constData());
}
