#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QStringList>

#include <random>

// What dealers type into the stock search, taken from the catalogue: part codes, OEM
// numbers and words of item names, from items spread over the whole catalogue.
class YukKatalogu {
public:
    // About `ornek` active items, evenly spread by number.
    static YukKatalogu oku(const QSqlDatabase &db, int ornek);

    // A part code four times in ten, an OEM number three, a name word three.
    QString aranan(std::mt19937_64 &rastgele) const;
    // An item of the sample, for a basket line when a search found nothing.
    qint64 stok(std::mt19937_64 &rastgele) const;

private:
    QStringList m_kodlar;
    QStringList m_oemler;
    QStringList m_kelimeler;
    QList<qint64> m_stoklar;
};
