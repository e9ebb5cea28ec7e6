#pragma once

#include "SessionUser.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// What the bound user may see: a customer user its own customer, a sales representative
// the customers assigned to it (all of them when its record says so). Every check that
// fails throws CallError (403); an unknown customer, line or order fails the same way as a
// foreign one, so that answers do not tell which numbers exist.
class Yetki {
public:
    Yetki(const QSqlDatabase &db, const SessionUser &kullanici);

    const SessionUser &kullanici() const { return m_kullanici; }

    void cari(int carino) const;
    // The customer of a session record argument: as cari(), except that a representative who
    // has not chosen a customer yet works with none (0).
    void kayitCarisi(int carino) const;
    // The customer of a basket line or an order, once it is known to be within rights.
    int sepetSatiri(qint64 sirano) const;
    int siparis(qint64 idno) const;

    // A condition keeping the rows whose customer column is within rights, with its values.
    struct Kosul {
        QString sql;
        QVariantList degerler;
    };
    Kosul kapsam(const QString &cariSutunu) const;

private:
    bool izinliMi(int carino) const;
    int sahibi(const QString &sql, qint64 no) const; // the customer of a row; 0 when none

    QSqlDatabase m_db;
    SessionUser m_kullanici;
};
