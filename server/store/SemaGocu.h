#pragma once

class Veritabani;

// Brings the database's schema up to this server's version: creates the version table
// SEMA_SURUMU on first use and applies every missing step of Goc::hepsi(), each in its own
// transaction together with its version row. Safe to run again and from two servers at
// once: the version is read again under the transaction's lock.
class SemaGocu {
public:
    // Returns the schema version reached. Throws VeritabaniHatasi when a step fails (that
    // step is rolled back) or when the database is newer than this server.
    static int uygula(const Veritabani &veritabani);
    // The version the database is at; 0 for an empty database.
    static int surum(const Veritabani &veritabani);
    static int guncelSurum();
};
