#pragma once

#include <QString>

class Veritabani;

// Backups of the server's database and their restore. SQLite through its online backup API,
// while the server runs; PostgreSQL through pg_dump's custom format and pg_restore. A backup
// is written under a temporary name and renamed when whole; a restore first checks that the
// file is a backup of the right kind for this database. Every failure throws
// VeritabaniHatasi and leaves the target as it was.
class Yedek {
public:
    static void al(const Veritabani &vt, const QString &dosya);
    static void geriYukle(const Veritabani &vt, const QString &dosya);
};
