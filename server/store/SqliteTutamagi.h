#pragma once

#include <QSqlDatabase>

struct sqlite3;

// The connection's own SQLite handle, for what Qt SQL does not offer (fast listings, online
// backups); nullptr when it is not an open SQLite connection.
sqlite3 *SqliteTutamagi(const QSqlDatabase &db);
