#pragma once

#include "Mesajlar.h"
#include "SessionUser.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// What the bound user may see: a customer user its own customer, a sales representative
// the customers assigned to it (all of them when its record says so). Every check that
// fails throws CallError (403, Mesajlar); an unknown customer, line or order fails the same way as
// a foreign one, so that answers do not tell which numbers exist.
class Yetki {
public:
    Yetki(const QSqlDatabase &db, const SessionUser &kullanici);

    const SessionUser &kullanici() const { return m_kullanici; }
    // Whether the customer is within rights; never for 0 or an unknown one.
    bool izinliMi(int carino) const;

    void cari(int carino) const;
    // The customer of a session record argument: as cari(), except that a representative who
    // has not chosen a customer yet works with none (0).
    void kayitCarisi(int carino) const;
    // The customer of a basket line, an order, an order line, an invoice, a payment or a card
    // payment's receipt, once it is known to be within rights.
    int sepetSatiri(qint64 sirano) const;
    int siparis(qint64 idno) const;
    int siparisSatiri(qint64 stokharNo) const;
    int fatura(qint64 idno) const;
    int tahsilat(qint64 idno) const;
    int sanalPos(qint64 sirano) const;

    // A condition keeping the rows whose customer column is within rights, with its values.
    struct Kosul {
        QString sql;
        QVariantList degerler;
    };
    Kosul kapsam(const QString &cariSutunu) const;
    // The condition for one customer within rights; for a representative who has not chosen a
    // customer yet (0), every customer within its rights.
    Kosul cariKosulu(const QString &cariSutunu, int carino) const;

private:
    int sahibi(const QString &sql, qint64 no) const; // the customer of a row; 0 when none
    // The customer of the row that the query finds for no, or 403 naming what it is.
    int izinliSahibi(const QString &sql, qint64 no, Mesaj::Kayit kayit) const;

    QSqlDatabase m_db;
    SessionUser m_kullanici;
};
