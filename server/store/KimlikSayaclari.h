#pragma once

#include <QSqlDatabase>

class Veritabani;

// Rows written with explicit keys (demo data, imports) leave PostgreSQL's identity sequences
// behind, and the next generated key would collide; ilerlet() moves every sequence past the
// largest key of its table. SQLite's AUTOINCREMENT follows explicit keys by itself.
class KimlikSayaclari {
public:
    static void ilerlet(const Veritabani &veritabani, const QSqlDatabase &db);
};
