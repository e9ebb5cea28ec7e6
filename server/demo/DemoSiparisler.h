#pragma once

#include "DemoCari.h"
#include "DemoRastgele.h"
#include "DemoStok.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QVariantList>

// Delivery types, cargo types and companies with their warnings; baskets; orders in every
// state, with partial deliveries; the invoices of what was delivered, payments (some by
// card, with their receipts), sales returns, the customer ledger and the stock movements
// behind them; some customers owing more than their credit limit.
class DemoSiparisler {
public:
    DemoSiparisler(const DemoRastgele &rastgele, QDate bugun);

    void yaz(const QSqlDatabase &db, const QList<DemoCari> &cariler,
             const QList<DemoStok> &stoklar) const;

private:
    struct Teslimat; // a delivered order line, for its invoice
    void turleriYaz(const QSqlDatabase &db) const;
    void sepetleriYaz(const QSqlDatabase &db, const QList<DemoCari> &cariler,
                      const QList<DemoStok> &stoklar) const;
    void siparisleriYaz(const QSqlDatabase &db, const QList<DemoCari> &cariler,
                        const QList<DemoStok> &stoklar) const;
    void iadeleriYaz(QList<QVariantList> &faturalar, QList<QVariantList> &satirlar,
                     QList<QVariantList> &defter, QList<QVariantList> &hareketler) const;
    void odemeleriYaz(const QSqlDatabase &db, const QList<DemoCari> &cariler) const;
    void limitleriYaz(const QSqlDatabase &db, const QList<DemoCari> &cariler) const;

    DemoRastgele m_rastgele;
    QDate m_bugun;
};
