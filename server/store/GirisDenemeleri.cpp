/*
 * Records failed logins per key in GIRIS_HATASI and turns them into a row in GIRIS_KILIDI once
 * they reach the key's limit within its window. hataYaz inserts the failure, counts the key's rows
 * newer than the window and, at the limit, writes or extends the lock and clears the counted rows.
 * kilitliMi checks the keys one by one against locks ending after the given time, unut clears a
 * key after a success, and eskileriSil trims both tables.
 */
#include "GirisDenemeleri.h"

#include "Sorgu.h"

QString GirisDenemeleri::bilgisayarAnahtari(const QString &bilgisayarId) {
    return QStringLiteral("bilgisayar:") + bilgisayarId;
}

QString GirisDenemeleri::adresAnahtari(const QString &adres) {
    return QStringLiteral("adres:") + adres;
}

bool GirisDenemeleri::kilitliMi(const QSqlDatabase &db, const QStringList &anahtarlar,
                                qint64 simdi) {
    // One query object is rebound and run for each key; the first key with an unexpired lock
    // returns true, so an empty list gives false.
    Sorgu s(db, QStringLiteral("SELECT 1 FROM GIRIS_KILIDI WHERE ANAHTAR = ? AND BITIS > ?"));
    for (const QString &anahtar : anahtarlar) {
        s.bagla(anahtar).bagla(simdi).calistir();
        if (s.sonraki())
            return true;
    }
    return false;
}

void GirisDenemeleri::hataYaz(const QSqlDatabase &db, const QString &anahtar, const Sinir &sinir,
                              qint64 simdi) {
    Sorgu(db, QStringLiteral("INSERT INTO GIRIS_HATASI (ANAHTAR, ZAMAN) VALUES (?, ?)"))
        .bagla(anahtar)
        .bagla(simdi)
        .calistir();
    Sorgu sayi(db,
               QStringLiteral("SELECT COUNT(*) FROM GIRIS_HATASI WHERE ANAHTAR = ? AND ZAMAN > ?"));
    // Example: with BilgisayarSiniri (5 failures, 900,000 ms) and simdi 1,000,000, rows with ZAMAN
    // above 100,000 count, the one just inserted included; the fifth of them locks the key.
    sayi.bagla(anahtar).bagla(simdi - sinir.pencere).calistir();
    if (!sayi.sonraki() || sayi.tamsayi(0) < sinir.hata)
        return;
    // A key that is locked again gets the later end time instead of a duplicate-key error.
    Sorgu(db, QStringLiteral("INSERT INTO GIRIS_KILIDI (ANAHTAR, BITIS) VALUES (?, ?) "
                             "ON CONFLICT (ANAHTAR) DO UPDATE SET BITIS = excluded.BITIS"))
        .bagla(anahtar)
        .bagla(simdi + KilitSuresi)
        .calistir();
    // The lock stands for these failures; the next ones count afresh once it ends.
    Sorgu(db, QStringLiteral("DELETE FROM GIRIS_HATASI WHERE ANAHTAR = ?"))
        .bagla(anahtar)
        .calistir();
}

void GirisDenemeleri::unut(const QSqlDatabase &db, const QString &anahtar) {
    Sorgu(db, QStringLiteral("DELETE FROM GIRIS_HATASI WHERE ANAHTAR = ?"))
        .bagla(anahtar)
        .calistir();
}

void GirisDenemeleri::eskileriSil(const QSqlDatabase &db, qint64 simdi) {
    // Failures older than the longest window count toward no limit, and kilitliMi matches only
    // BITIS > simdi, so both deletions drop nothing still in use.
    const qint64 enUzunPencere = std::max(BilgisayarSiniri.pencere, AdresSiniri.pencere);
    Sorgu(db, QStringLiteral("DELETE FROM GIRIS_HATASI WHERE ZAMAN <= ?"))
        .bagla(simdi - enUzunPencere)
        .calistir();
    Sorgu(db, QStringLiteral("DELETE FROM GIRIS_KILIDI WHERE BITIS <= ?")).bagla(simdi).calistir();
}
