#pragma once

#include "Sorgu.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <optional>

struct sqlite3;
struct sqlite3_stmt;
struct pg_conn;
struct pg_result;

// A read-only statement for long listings, bound with all its values at once and read by
// column position, on the connection's own handle: QSqlQuery turns every text into UTF-16 and
// every value into a QVariant, which at a thousand rows of twenty texts costs more than the
// search itself. On SQLite it steps through the rows and reads texts in the UTF-8 they are
// stored in. On PostgreSQL it sends the statement and its values in one round trip (Qt's driver
// takes three: prepare, execute, deallocate) and reads the texts libpq received. While a
// Qt query on the same PostgreSQL connection is still being read, it is a Sorgu.
class ListeSorgusu {
public:
    // Values: texts, whole numbers, floating-point numbers, or an invalid QVariant for NULL.
    ListeSorgusu(const QSqlDatabase &db, const QString &sql, const QVariantList &degerler);
    ~ListeSorgusu();
    ListeSorgusu(const ListeSorgusu &) = delete;
    ListeSorgusu &operator=(const ListeSorgusu &) = delete;

    bool sonraki();
    qint64 tamsayi(int sutun) const;  // NULL reads as 0
    QByteArray utf8(int sutun) const; // a text in UTF-8; NULL reads as empty

private:
    void sqliteHazirla(const QVariantList &degerler);
    void bagla(int sira, const QVariant &deger);
    [[noreturn]] void hataVer(const char *ne) const;
    void pgCalistir(const QVariantList &degerler);
    const char *pgDegeri(int sutun) const; // nullptr for NULL

    sqlite3 *m_baglanti = nullptr;
    sqlite3_stmt *m_ifade = nullptr;
    pg_conn *m_pg = nullptr;
    pg_result *m_sonuc = nullptr;
    int m_satir = -1;
    std::optional<Sorgu> m_sorgu;
    QString m_sql;
};
