#pragma once

#include "DataTable.h"
#include "IndirimOranlari.h"
#include "SatirTutari.h"

#include <QDateTime>
#include <QList>
#include <QString>

class Sorgu;

// One priced line of a basket or an order, with what the grids show of its item.
struct BelgeSatiri {
    qint64 sirano = 0;    // the basket line, or the order line
    qint64 siparisNo = 0; // 0 for a basket line
    int carino = 0;
    qint64 stokno = 0;
    QString barkod, stokAdi;
    qint64 miktar = 0;
    Kurus birimFiyat = 0;
    IndirimOranlari oranlar;
    int kdv = 0;
    int k = 0;
    int sec = 0;
    int verenIdNo = 0;
    QDateTime verilisTarihi;
    QString aciklama, veren, cariKod, cariAdi;
    SatirTutari tutar;

    // Of the item
    QString oemNo, oem1, oem2, oem3, oem4, finishKod, ureticiKodu, digerAdi, dpKod, marka, model,
        anaGrup, ozelKod, pKod;
    qint64 stokKalan = 0; // on hand
    int stokDurum = 0;

    // Of an order line
    qint64 stokharNo = 0; // the order line's own number
    Kurus ilkFiyat = 0;   // the unit price first ordered
    qint64 teslimEdilen = 0;
    qint64 acik = 0; // still to deliver
    int teslimId = 0, kargoId = 0;
    QString teslim, kargo;
    // What the firm's people see of the item: quantities on received and on placed orders.
    qint64 alinanSiparis = 0, verilenSiparis = 0;
};

// The basket and the order lines travel in one layout: the basket's columns, and for order
// lines also the delivered and open quantities with the delivery and cargo kinds. The open
// balances and the order lines of an item add the first price, the order line's number and
// the item's stock and order quantities.
class SatirTablosu {
public:
    // A line read from the first columns of a row: SIRANO, CARINO, STOKNO, BARKOD, STOKADI,
    // MIKTAR, BIRIMFIYAT, INDIRIMORANI1..4, KDV, K, SEC, VERENIDNO, VERILISTARIHI, ACIKLAMA,
    // the orderer's name, CARIKOD, CARIADI, then stokSutunlari; OkunanSutun columns in all.
    static BelgeSatiri oku(const Sorgu &sorgu);
    static constexpr int OkunanSutun = 36;
    // The item's columns for a select list over STOK s.
    static const QString stokSutunlari;

    static DataTable sepet(const QList<BelgeSatiri> &satirlar);
    static DataTable siparis(const QList<BelgeSatiri> &satirlar);
    static DataTable bakiye(const QList<BelgeSatiri> &satirlar);

private:
    enum class Tur { Sepet, Siparis, Bakiye };
    static DataTable yaz(const QList<BelgeSatiri> &satirlar, Tur tur);
};
