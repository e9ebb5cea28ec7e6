#pragma once

#include <DataTable.h>
#include <SekmeSayfasi.h>

class QAction;
class QMenu;
struct TSiparisDipAyrinti;

// The page "Önceki Siparişler": the orders the session's customer has sent, loaded each time
// the page is shown. From an order the user opens its detail; the menu also leads to the
// open balances and to every ordered line of the customer. Nothing here changes server data.
class OncekiSiparislerSayfasi : public SekmeSayfasi {
    Q_OBJECT
public:
    explicit OncekiSiparislerSayfasi(SayfaBaglami &baglam, QWidget *parent = nullptr);

    const DataTable &Oncekiler() const { return ONCEKILER; }

    void Goster() override; // soncekiShow
    void soncekiShow();
    // The background part of the load: the customer's orders.
    static DataTable OncekileriGetir(TServerMethods1Client &vekil, const TSonucBilgisi &bilgi);

    void S1Click(); // "Siparişi İncele", also a double click on the list
    void cxGridDBTableView2DblClick();
    void SipariBakiyeleriniz1Click(); // "Sipariş Bakiyeleriniz"
    void T1Click();                   // "Tüm Siparişler"

    // The lines of an order into `hedef`, on the main connection after its check (with its
    // message); false when the connection could not be made.
    bool SiparisAyrintisiGetir(DataTable &hedef, int idno);
    // The facts and notes of an order into `hedef`, the same way.
    bool SiparisDipGetir(TSiparisDipAyrinti &hedef, int idno);

    DataGrid *cxGrid3;
    QMenu *poponceki;
    QAction *S1;
    QAction *SipariBakiyeleriniz1;
    QAction *T1;

protected:
    void Yuklendi() override;

private:
    void MenuKur();
    void NotGenislikleri();

    DataTable ONCEKILER;
};
