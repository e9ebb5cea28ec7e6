#pragma once

#include <QPointer>
#include <QStringList>

#include <optional>

class Connection;
class DataTable;
class SekmeSayfasi;
struct TSonucBilgisi;

// The pages whose captions the badges are counted on.
struct BalonSayfalari {
    QPointer<SekmeSayfasi> ssepet;
    QPointer<SekmeSayfasi> syeniler;
    QPointer<SekmeSayfasi> skampanyali;
    QPointer<SekmeSayfasi> sTabSheetduyuru;
    QPointer<SekmeSayfasi> sTabbakiyeler;
};

// The counts on the tab captions. The reading parts run on a pool thread and call the server
// on their own clone of `bagc`, checked with the connection message (after which nothing is
// read); the captions are written on the user-interface thread.
namespace SekmeSayaclari {

// The number of opening advertisements; 0 when the connection failed or the call raised.
int AcilisReklamAdetAl(const Connection &bagc);

// The captions of BalonGetir's rows for the customer of `bilgi`, row by row (BalonYazilari);
// none when the connection could not be made. An error of the call propagates.
std::optional<QList<QStringList>> BalonlariOku(const Connection &bagc, const TSonucBilgisi &bilgi);
// Writes them on the basket, new products, campaign products, announcements and order
// balances tabs, row by row: the last row wins, no rows change nothing.
void BalonlariYaz(const BalonSayfalari &sayfalar, const QList<QStringList> &satirlar);
// The start-up step: reads, then has the captions written on the user-interface thread,
// waiting for that.
void BalonYaz(const Connection &bagc, const TSonucBilgisi &bilgi, const BalonSayfalari &sayfalar);

// The five captions of one row of BalonGetir, in the order of BalonSayfalari: the counts in
// the general number format of the user's locale ("3=Sepet", "4=Duyurular", "2,5=Bakiyeler").
// The announcements count the announcements the page lists, not the opening advertisements.
// Empty for a row without the five columns.
QStringList BalonYazilari(const DataTable &balonlar, int satir);

} // namespace SekmeSayaclari
