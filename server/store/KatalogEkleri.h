#pragma once

#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// Which items have a picture and which campaign applies to each item on one day, as PostgreSQL
// gave them at one version of the pictures and campaigns (GocSema11). A server keeps the latest
// (StokOnbellegi) and prices its searches' rows with it: both change seldom, and reading them
// for a thousand rows was a third of what PostgreSQL spent on a broad search.
class KatalogEkleri {
public:
    // The version of the pictures and campaigns: KATALOG_SURUMU's row (its xmin and its
    // counter), when the database server started (StokOnbellegi::Surum) and the day.
    struct Surum {
        qint64 satir = 0;
        qint64 sayac = 0;
        qint64 acilis = 0;
        QDate gun;
        friend bool operator==(const Surum &, const Surum &) = default;
    };

    // The version now committed, for the day; none when KATALOG_SURUMU has lost its row, so
    // that no version tells of changes.
    static std::optional<Surum> surumu(const QSqlDatabase &db, QDate gun);
    // The pictures and campaigns, read after `surum` was: they are at least that new, so a
    // change after it only makes the next call read them again.
    static KatalogEkleri oku(const QSqlDatabase &db, const Surum &surum);

    // The cheapest campaign valid on a day for the items that meet `kosul` ("AND ..." on ks,
    // the item's campaign line), one row per item: its STOKNO and, as DEGER, its price and
    // whether it lets the customer's own rates apply in one number, KAMPFIYAT * 2 +
    // MUSTERIINDIRIMI. The first two marks take the day, those of `kosul` follow.
    static QString kampanyaSorgusu(const QString &kosul = {});

    const Surum &surum() const { return m_surum; }
    bool resimli(qint64 stokNo) const { return m_resimli.contains(stokNo); }
    // The number kampanyaSorgusu gives for the item; 0 when no campaign applies.
    qint64 kampanya(qint64 stokNo) const { return m_kampanyalar.value(stokNo); }

private:
    Surum m_surum;
    QSet<qint64> m_resimli;
    QHash<qint64, qint64> m_kampanyalar;
};
