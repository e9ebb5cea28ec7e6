#pragma once

#include "Sorgu.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// A read-only statement for long listings, bound with all its values at once and read by
// column position. On SQLite it steps on the connection's own handle and reads texts in the
// UTF-8 they are stored in: QSqlQuery turns every text into UTF-16 inside SQLite and every
// value into a QVariant, which at a thousand rows of twenty texts costs more than the search
// itself. On PostgreSQL it is a Sorgu, which reads the texts as libpq received them.
class ListeSorgusu {
public:
    // Values: texts, whole numbers, floating-point numbers, or an invalid QVariant for NULL.
    ListeSorgusu(const QSqlDatabase &db, const QString &sql, const QVariantList &degerler,
                 Sorgu::Planlama planlama = Sorgu::Planlama::Saklanir);
    ~ListeSorgusu();
    ListeSorgusu(const ListeSorgusu &) = delete;
    ListeSorgusu &operator=(const ListeSorgusu &) = delete;

    bool sonraki();
    qint64 tamsayi(int sutun) const;  // NULL reads as 0
    QByteArray utf8(int sutun) const; // a text in UTF-8; NULL reads as empty

private:
    void bagla(int sira, const QVariant &deger);
    [[noreturn]] void hataVer(const char *ne) const;

    sqlite3 *m_baglanti = nullptr;
    sqlite3_stmt *m_ifade = nullptr;
    std::optional<Sorgu> m_sorgu;
    QString m_sql;
};
