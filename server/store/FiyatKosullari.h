#pragma once

#include "IndirimOranlari.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QSqlDatabase>

#include <optional>

// The discount rates a customer gets, from its rows in CARI_ISKONTO and those of its price
// class (CARI_SINIF_ISKONTO) valid on a day. For an item the most specific row wins: one for
// the item itself, then one for its brand and main group, its brand, its main group, and last
// a general row; for the same, the customer's own row before its class's; among rows equally
// specific the latest. No row: no discount.
class FiyatKosullari {
public:
    static FiyatKosullari yukle(const QSqlDatabase &db, int carino, QDate gun);

    // The item's brand and main group in UTF-8, as the stock listings keep them.
    IndirimOranlari oranlar(qint64 stokNo, const QByteArray &marka,
                            const QByteArray &anaGrup) const;

private:
    struct Kosul {
        qint64 stokNo = 0;                 // 0: not item-specific
        std::optional<QByteArray> marka;   // none: any
        std::optional<QByteArray> anaGrup; // none: any
        IndirimOranlari oranlar;
        bool sinif = false; // the price class's, not the customer's own

        bool uyarMi(qint64 no, const QByteArray &m, const QByteArray &g) const;
        int ozgulluk() const;
    };

    QList<Kosul> m_kosullar; // classes' first, each in the order written: a later one wins a tie
};
