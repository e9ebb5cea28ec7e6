#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <vector>

struct pg_conn;
struct pg_result;

// A statement run on a PostgreSQL connection's own libpq handle: the statement and its values
// go in one round trip (Qt's driver takes three: prepare, execute, deallocate) and the whole
// result is kept, so that another statement may run on the connection while its rows are read.
// The marks are '?' in order. Values are read as received or typed as Qt's driver types them.
//
// A statement text met a second time on a connection is prepared there and kept: planning
// cost as much as running for most of the server's statements (a session's lookup joins four
// tables). PostgreSQL may then run it with a plan made without its values, so a statement
// whose best plan depends on them (a LIKE pattern that one term makes rare and another common)
// asks to be planned for its values every time.
class PgIfadesi {
public:
    enum class Planlama { Saklanir, DegerlereGore };

    PgIfadesi(pg_conn *baglanti, const QString &sql, Planlama planlama = Planlama::Saklanir);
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
    void gonder(const std::vector<const char *> &metinler, const std::vector<int> &uzunluklar,
                const std::vector<int> &bicimler);
    [[noreturn]] void hataVer() const;

    pg_conn *m_baglanti;
    QString m_sql;
    QByteArray m_isaretli;
    Planlama m_planlama;
    pg_result *m_sonuc = nullptr;
    int m_satir = -1;
};
