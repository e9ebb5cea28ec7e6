#pragma once

#include "IndirimOranlari.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// A prepared statement that throws VeritabaniHatasi instead of returning false, with
// positional binding in the order of the '?' marks and typed reads by column position.
//
// A QString is always bound as text, a null one as ''; SQL NULL is bound by baglaBos() or an
// invalid QVariant. Dates and times (also inside a QVariant) are bound and read as ISO text
// ("YYYY-MM-DD", "YYYY-MM-DD hh:mm:ss"): SQLite keeps them as that text, PostgreSQL converts it to
// DATE and TIMESTAMP, and the same text compares and sorts the same way on both.
class Sorgu {
public:
    Sorgu(const QSqlDatabase &db, const QString &sql);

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
    bool sonraki() { return m_sorgu.next(); }

    QVariant deger(int sutun) const { return m_sorgu.value(sutun); }
    // The values of the current row, column by column.
    QVariantList satir() const;
    bool bosMu(int sutun) const { return m_sorgu.isNull(sutun); }
    qint64 tamsayi(int sutun) const { return m_sorgu.value(sutun).toLongLong(); }
    QString metin(int sutun) const { return m_sorgu.value(sutun).toString(); }
    QByteArray ikili(int sutun) const { return m_sorgu.value(sutun).toByteArray(); }
    QDate tarih(int sutun) const;
    QDateTime zaman(int sutun) const;
    // The four rates read from four columns in a row, the first at `ilkSutun`.
    IndirimOranlari oranlar(int ilkSutun) const;

    int etkilenen() const { return m_sorgu.numRowsAffected(); }
    // Runs a statement without marks and without rows, unprepared (PostgreSQL cannot prepare
    // DDL or transaction control).
    static void yurut(const QSqlDatabase &db, const QString &sql);
    // The first column of the first row of a query without marks; an invalid value when empty.
    static QVariant tekDeger(const QSqlDatabase &db, const QString &sql);

    static QString tarihMetni(QDate tarih);
    static QString zamanMetni(const QDateTime &zaman);

private:
    static QSqlQuery dogrudan(const QSqlDatabase &db, const QString &sql);
    [[noreturn]] void hataVer(const QString &ne) const;

    QSqlQuery m_sorgu;
    QString m_sql;
    int m_sira = 0;
};
