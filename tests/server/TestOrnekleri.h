#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QString>

// Numbers of the demo data that the call tables use, looked up in the database: the demo
// dealer BAYI's customer with a basket line and an order, a customer of another sales
// representative with the same, and stock items with and without a JPEG picture.
class TestOrnekleri {
public:
    // eksik() tells what could not be found.
    static TestOrnekleri bul(const QSqlDatabase &db);
    const QString &eksik() const { return m_eksik; }

    // The text with every {NAME} replaced by its number. {KAYIT} and {KAYIT_YABANCI} are the
    // logged-in user's session record working for the own or the foreign customer;
    // {KENDI_CARI} the customer of the logged-in user's own record, {KENDI_ID} its computer ID
    // as a JSON string.
    QByteArray doldur(QByteArray metin, const QJsonObject &kayit) const;

    int cari = 0;
    int yabanci = 0;
    qint64 satir = 0;
    qint64 yabanciSatir = 0;
    qint64 siparis = 0;
    qint64 yabanciSiparis = 0;
    qint64 stok = 0;
    qint64 resimsizStok = 0;
    // Account documents: an invoice, a card payment with its receipt, an order line with an
    // open balance (its basket line, item and open quantity), an item the customer bought.
    qint64 fatura = 0, yabanciFatura = 0;
    qint64 tahsilat = 0, yabanciTahsilat = 0;
    qint64 pos = 0, yabanciPos = 0;
    qint64 acikSatir = 0, acikSepet = 0, acikStok = 0, acikKalan = 0;
    qint64 yabanciAcikSatir = 0, yabanciAcikSepet = 0;
    qint64 hareketStok = 0;

private:
    QString m_eksik;
};
