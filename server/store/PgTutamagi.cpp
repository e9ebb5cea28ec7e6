/*
 * Reads libpq's connection out of Qt's driver handle; any other handle gives nullptr.
 */
#include "PgTutamagi.h"

#include <QSqlDriver>
#include <QVariant>

#include <libpq-fe.h>

pg_conn *PgTutamagi(const QSqlDatabase &db) {
    const QVariant tutamak = db.driver()->handle();
    if (qstrcmp(tutamak.typeName(), "pg_conn*") != 0)
        return nullptr;
    return *static_cast<PGconn *const *>(tutamak.constData());
}
