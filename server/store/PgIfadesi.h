#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct pg_conn;
struct pg_result;

// A statement run on a PostgreSQL connection's own libpq handle: the statement and its values
// go in one round trip (Qt's driver takes three: prepare, execute, deallocate) and the whole
// result is kept, so that another statement may run on the connection while its rows are read.
// The marks are '?' in order. Values are read as received or typed as Qt's driver types them.
class PgIfadesi {
public:
    PgIfadesi(pg_conn *baglanti, const QString &sql);
    ~PgIfadesi();
    PgIfadesi(const PgIfadesi &) = delete;
    PgIfadesi &operator=(const PgIfadesi &) = delete;

    // Values: texts, byte arrays (for BYTEA), whole and floating-point numbers, truth values;
    // NULL for an invalid or null QVariant. Throws VeritabaniHatasi.
    void calistir(const QVariantList &degerler);
    bool sonraki();

    int sutunSayisi() const;
    int etkilenen() const;
    bool bosMu(int sutun) const;
    // The value's text as PostgreSQL sent it; empty for NULL.
    QByteArray ham(int sutun) const;
    qint64 tamsayi(int sutun) const; // NULL reads as 0
    // The value as QVariant, of the type Qt's driver gives the column's type.
    QVariant deger(int sutun) const;

private:
    pg_conn *m_baglanti;
    QString m_sql;
    QByteArray m_isaretli;
    pg_result *m_sonuc = nullptr;
    int m_satir = -1;
};
