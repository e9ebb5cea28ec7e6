#pragma once

#include "Sorgu.h"

#include <QStringList>
#include <QVariantList>

#include <memory>

// Inserts many rows into one table with multi-row INSERT statements prepared once, which is
// what makes a million demo items load in seconds on both back ends. Call bitir() to write
// the rows still held.
class TopluEkleyici {
public:
    TopluEkleyici(const QSqlDatabase &db, const QString &tablo, const QStringList &sutunlar,
                  int paket = 100);
    ~TopluEkleyici();

    // One row, its values in the order of the columns.
    void ekle(const QVariantList &satir);
    void bitir();
    qint64 sayi() const { return m_sayi; }

    // Writes rows collected beforehand, so that a table is written whole after the tables
    // it refers to.
    static void hepsiniYaz(const QSqlDatabase &db, const QString &tablo,
                           const QStringList &sutunlar, const QList<QVariantList> &satirlar);

private:
    QString ifade(int satirSayisi) const;
    void yaz(Sorgu &sorgu);

    QSqlDatabase m_db;
    QString m_tablo;
    QStringList m_sutunlar;
    int m_paket;
    QVariantList m_bekleyen;
    std::unique_ptr<Sorgu> m_tamPaket;
    qint64 m_sayi = 0;
};
