#pragma once

#include <DataTable.h>
#include <SekmeSayfasi.h>

#include <functional>
#include <optional>

class AramaOnerileri;
class Connection;
class DataGrid;
class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class TServerMethods1Client;
struct TSonucBilgisi;

// The stock list page "Stok Listesi": the search with the main window's search bar (the box
// `araedit`, "Ara" and "Temizle"), the result with the customer's prices in the stock grid,
// and the way from a row into the basket. A search runs in the background; meanwhile the
// box is disabled, so no second search starts and the grid layout waits.
class StokListesiSayfasi : public SekmeSayfasi {
    Q_OBJECT
public:
    explicit StokListesiSayfasi(SayfaBaglami &baglam, QWidget *parent = nullptr);

    const DataTable &Stok() const { return stok; }
    bool AramaSuruyor() const;

    // Translates a typed Turkish letter, starts the search on Enter; true when the key
    // was consumed.
    bool araeditKeyPress(QKeyEvent *tus);
    void AramaBaslat();                 // Enter in the search box
    void SpeedButton2Click();           // "Ara"
    void SpeedButton1Click();           // "Temizle"
    void cxGrid1DBTableView1DblClick(); // also "Sepete Ekle" in the grid's menu
    // "Muadilleri Göster": the focused item's equivalents take the list's place.
    void MuadilleriGoster();
    // Enter on a chosen suggestion, or a click on one: the item into the basket.
    void OneriAc(int stokno);
    void cxGrid1Resize();

    // The stock list's question to the server: a search or an item's equivalents.
    using ListeCagrisi = std::function<DataTable(TServerMethods1Client &, const TSonucBilgisi &)>;
    // The background part of a search: the table that `cagri` answers, formatted; none when
    // the connection failed, the call failed or the answer lacks the discount rates.
    static std::optional<DataTable>
    StokListesiGetir(const Connection &bagc, const TSonucBilgisi &bilgi, const ListeCagrisi &cagri);

    void CariDegisti() override;
    // A search, or a question of the suggestions, on its way.
    bool Yukleniyor() const override;

    DataGrid *cxGrid1;
    // The suggestions under the search box; none without a search box.
    AramaOnerileri *oneriler = nullptr;
    // One line under the grid when the server's row limit left matches out.
    QLabel *lblsonucsiniri;
    QMenu *popstok;
    QAction *S2;               // "Sepete Ekle"
    QAction *B1;               // "Sipariş Bakiyeleriniz", no action
    QAction *S3;               // "Siparişleri Göster"
    QAction *StokHareketleri1; // "Stok Hareketleri"
    QAction *Muadiller1;       // "Muadilleri Göster"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void MenuKur();
    void AramaCubugunaBaglan();
    // A list for the grid from the server, in the background, as a search fills it.
    void Listele(ListeCagrisi cagri);
    void AramaBitti(std::optional<DataTable> sonuc);
    void ListeyiBosalt();
    void SinirYaz();
    void AramayaDon();

    DataTable stok;
    DataTable oneriTablosu; // the suggestions an item was opened from
};
