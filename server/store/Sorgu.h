#pragma once

#include "IndirimOranlari.h"
#include "PgIfadesi.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <optional>

// A prepared statement that throws VeritabaniHatasi instead of returning false, with
// positional binding in the order of the '?' marks and typed reads by column position.
//
// A QString is always bound as text, a null one as ''; SQL NULL is bound by baglaBos() or an
// invalid QVariant. Dates and times (also inside a QVariant) are bound and read as ISO text
// ("YYYY-MM-DD", "YYYY-MM-DD hh:mm:ss"): SQLite keeps them as that text, PostgreSQL converts it to
// DATE and TIMESTAMP, and the same text compares and sorts the same way on both.
//
// On PostgreSQL it runs on the connection's own libpq handle (PgIfadesi), in one round trip
// and with its whole result kept, unless a statement of Qt's is still being read there.
class Sorgu {
public:
    using Planlama = PgIfadesi::Planlama;

    Sorgu(const QSqlDatabase &db, const QString &sql, Planlama planlama = Planlama::Saklanir);

    Sorgu &bagla(const QVariant &deger);
    Sorgu &bagla(qint64 deger) { return bagla(QVariant(deger)); }
    Sorgu &bagla(int deger) { return bagla(QVariant(deger)); }
    Sorgu &bagla(const QString &deger) { return bagla(QVariant(deger)); }
    Sorgu &bagla(const QByteArray &deger) { return bagla(QVariant(deger)); }
    Sorgu &bagla(QDate tarih);
    Sorgu &bagla(const QDateTime &zaman);
    Sorgu &baglaBos(); // SQL NULL
    // Each value in turn, as a condition's values follow its marks.
    Sorgu &hepsiniBagla(const QVariantList &degerler);
    // The four rates in turn, as the INDIRIMORANI1..4 columns keep them.
    Sorgu &bagla(const IndirimOranlari &oranlar);

    // Runs the statement; the bindings start again from the first mark afterwards.
    Sorgu &calistir();
    bool sonraki() { return m_pg ? m_pg->sonraki() : m_sorgu.next(); }

    QVariant deger(int sutun) const { return m_pg ? m_pg->deger(sutun) : m_sorgu.value(sutun); }
    // The values of the current row, column by column.
    QVariantList satir() const;
    bool bosMu(int sutun) const { return m_pg ? m_pg->bosMu(sutun) : m_sorgu.isNull(sutun); }
    qint64 tamsayi(int sutun) const;
    QString metin(int sutun) const { return deger(sutun).toString(); }
    // A text column's value in UTF-8, without a detour through QString where it can.
    QByteArray utf8(int sutun) const;
    QByteArray ikili(int sutun) const { return deger(sutun).toByteArray(); }
    QDate tarih(int sutun) const;
    QDateTime zaman(int sutun) const;
    // The four rates read from four columns in a row, the first at `ilkSutun`.
    IndirimOranlari oranlar(int ilkSutun) const;

    int etkilenen() const { return m_pg ? m_pg->etkilenen() : m_sorgu.numRowsAffected(); }
    // Runs a statement without marks and without rows, unprepared (PostgreSQL cannot prepare
    // DDL or transaction control).
    static void yurut(const QSqlDatabase &db, const QString &sql);
    // The first column of the first row of a query without marks; an invalid value when empty.
    static QVariant tekDeger(const QSqlDatabase &db, const QString &sql);

    static QString tarihMetni(QDate tarih);
    static QString zamanMetni(const QDateTime &zaman);

private:
    static QSqlQuery dogrudan(const QSqlDatabase &db, const QString &sql);
    void ekle(const QVariant &deger);
    [[noreturn]] void hataVer(const QString &ne) const;

    std::optional<PgIfadesi> m_pg;
    QVariantList m_degerler; // bound for m_pg
    QSqlQuery m_sorgu;
    QString m_sql;
    int m_sira = 0;
};
