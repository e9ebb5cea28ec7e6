#pragma once

#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// Which items have a picture and which campaign applies to each item on one day. A server keeps
// them (KatalogEkleriOnbellegi) by their version (GocSema11): reading them for a thousand rows
// was a third of what PostgreSQL spent on a broad search.
class KatalogEkleri {
public:
    // The version of the pictures and campaigns: KATALOG_SURUMU's row (its xmin), when the
    // database server started (StokOnbellegi::Surum) and the day.
    struct Surum {
        qint64 satir = 0;
        qint64 acilis = 0;
        QDate gun;
        friend bool operator==(const Surum &, const Surum &) = default;
    };

    // The version now committed, for the day. None when what this connection reads is no one
    // else's: its transaction has changed something (a second change in it would keep the
    // xmin), or KATALOG_SURUMU has lost its row.
    static std::optional<Surum> surumu(const QSqlDatabase &db, QDate gun);
    // Read after the version: they are at least that new, so a change after it only makes the
    // next call read them again.
    static KatalogEkleri oku(const QSqlDatabase &db, QDate gun);

    // The cheapest campaign valid on a day for the items that meet `kosul` ("AND ..." on ks,
    // the item's campaign line), one row per item: its STOKNO and, as DEGER, its price and
    // whether it lets the customer's own rates apply in one number, KAMPFIYAT * 2 +
    // MUSTERIINDIRIMI. The first two marks take the day, those of `kosul` follow.
    static QString kampanyaSorgusu(const QString &kosul = {});

    bool resimli(qint64 stokNo) const { return m_resimli.contains(stokNo); }
    // The number kampanyaSorgusu gives for the item; 0 when no campaign applies.
    qint64 kampanya(qint64 stokNo) const { return m_kampanyalar.value(stokNo); }

private:
    QSet<qint64> m_resimli;
    QHash<qint64, qint64> m_kampanyalar;
};
