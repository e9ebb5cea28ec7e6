#pragma once

#include <QSqlDatabase>

struct pg_conn;

// The connection's own libpq handle, for what Qt SQL does not offer (fast listings); nullptr
// when it is not an open PostgreSQL connection.
pg_conn *PgTutamagi(const QSqlDatabase &db);
