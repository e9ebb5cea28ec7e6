#pragma once

class QWidget;
class SayfaBaglami;
class StokListesiSayfasi;

// The ways into what happened to an item for the session's customer: its ordered lines
// ("Siparişleri Göster"; every item's from "Tüm Siparişler") and its stock movements.
namespace SiparisHareketleri {

// The ordered lines of the item `stokno`, or of every item for 0, in a modal window.
void SiparisHareketleriAc(QWidget *sahip, SayfaBaglami &baglam, int stokno);
// The movements of the item: nothing at all when the connection cannot be made (the check
// has shown why), an error of the call reaches the standard error box.
void StokHareketleriAc(QWidget *sahip, SayfaBaglami &baglam, int stokno);

// The stock list's menu entries, each on the focused item, nothing without one.
void S3Click(SayfaBaglami &baglam, StokListesiSayfasi &stok); // "Siparişleri Göster"
void StokHareketleri1Click(SayfaBaglami &baglam, StokListesiSayfasi &stok); // "Stok Hareketleri"
// Connects the two entries of the stock list's menu to the above.
void StokMenusunuBagla(SayfaBaglami &baglam, StokListesiSayfasi &stok);

} // namespace SiparisHareketleri
