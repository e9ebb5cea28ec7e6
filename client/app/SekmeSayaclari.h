#pragma once

#include <QPointer>
#include <QStringList>

class Connection;
class DataTable;
class SekmeSayfasi;
struct TSonucBilgisi;

// The pages whose captions BalonYaz counts on.
struct BalonSayfalari {
    QPointer<SekmeSayfasi> ssepet;
    QPointer<SekmeSayfasi> syeniler;
    QPointer<SekmeSayfasi> skampanyali;
    QPointer<SekmeSayfasi> sTabbakiyeler;
};

// The start-up steps that write counts on the tab captions. They run on the start-up job's
// pool thread, call the server on their own clone of `bagc`, checked with the connection
// message (after which the step is skipped), and have the captions written on the
// user-interface thread, waiting for that.
namespace SekmeSayaclari {

// The number of opening advertisements, which the announcements tab then shows
// ("3=Duyurular"). 0 when the connection failed or the call raised; the caption then stays.
int AcilisReklamAdetAl(const Connection &bagc, const QPointer<SekmeSayfasi> &sTabSheetduyuru);

// The counters of BalonGetir on the captions of the basket, new products, campaign products
// and order balances tabs, row by row (the last row wins; no rows change nothing). An error of
// the call propagates.
void BalonYaz(const Connection &bagc, const TSonucBilgisi &bilgi, const BalonSayfalari &sayfalar);

// The four captions of one row of BalonGetir, in that order: the counts in the general number
// format of the user's locale ("3=Sepet", "2,5=Bakiyeler"). Empty for a row without the five
// columns.
QStringList BalonYazilari(const DataTable &balonlar, int satir);

} // namespace SekmeSayaclari
