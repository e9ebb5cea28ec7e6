#pragma once

#include "WireWriter.h"

#include <QByteArray>
#include <QDate>
#include <QSqlDatabase>

class CallContext;
class CallArgs;
class Veritabani;
class Yetki;

// The sales representatives' reports over the customers within their rights: the orders
// received and the best-selling items of a period as tables, and three PDF documents
// (RaporGetir): a customer's summary (report 6 with a customer), the receivables of all
// customers by due date (report 6 without one) and the customers' purchases and payments by
// month (report 7).
class RaporMetotlari {
public:
    explicit RaporMetotlari(const Veritabani &veritabani)
        : m_vt(veritabani) {}

    WireWriter RaporAlinanSiparisler(CallContext &c) const;
    WireWriter RaporEnCokSatilanStoklar(CallContext &c) const;
    WireWriter RaporGetir(CallContext &c) const;

private:
    QByteArray cariOzeti(const QSqlDatabase &db, int carino, QDate gun,
                         const QString &hazirlayan) const;
    QByteArray topluAlacakVadeleri(const QSqlDatabase &db, const Yetki &yetki,
                                   const QString &saticiAdi, QDate gun,
                                   const QString &hazirlayan) const;
    QByteArray cariAlisSatisTablosu(const QSqlDatabase &db, const Yetki &yetki, int carino,
                                    const QString &saticiAdi, QDate baslangic, QDate bitis,
                                    const QString &hazirlayan) const;

    const Veritabani &m_vt;
};
