#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class DataGrid;
class DataTable;
class SayfaBaglami;
class TServerMethods1Client;
struct TSonucBilgisi;

// What a page is in the tab control: its designed name (`ssepet`), its title ("Sepet"), its
// picture in the tab image list and the name of its busy animation in the search bar.
struct SayfaTanimi {
    QString ad;
    QString baslik;
    int resim = -1;
    QString animasyon; // empty: the page has none
};

// One page of the main window's tab control. Each page is its own class in its subsystem's
// folder and carries that page's handlers; the main window creates it with its one line
// and shows it as a tab. The page writes its caption (count=title) and shows its busy
// animation through this base; it reaches the session, the connection and the other pages
// through `baglam`.
class SekmeSayfasi : public QWidget {
    Q_OBJECT
public:
    SekmeSayfasi(SayfaBaglami &baglam, const SayfaTanimi &tanim, QWidget *parent = nullptr);

    const SayfaTanimi &Tanim() const { return tanim; }
    // The caption as written: "Sepet", or a count, "=" and a title ("12=Sepet").
    QString Yazi() const { return yazi; }
    void BaslikYaz(const QString &yeniYazi);

    // The shown and hidden handlers (ssepetShow, sTabbakiyelerHide, ...); nothing by default.
    virtual void Goster();
    virtual void Gizle();
    // The session now works for another customer ("Başka Cari Seç"): the basket page reloads,
    // the stock list empties itself. Nothing by default.
    virtual void CariDegisti();

    // The role rules: shows or hides a designed column of this page's grids by its name and
    // offers it in the column chooser only when shown. False when the page has no such column.
    bool SutunYetkisi(const QString &sutunAdi, bool goster);

    // Makes this page the active one.
    void AktifYap();

    // True while a background load of this page runs.
    virtual bool Yukleniyor() const { return suren > 0; }

Q_SIGNALS:
    void yaziDegisti(const QString &yazi);
    void aktifIstendi();

protected:
    using Yukleme = std::function<DataTable(TServerMethods1Client &, const TSonucBilgisi &)>;
    using ArkaPlanIsi = std::function<void(TServerMethods1Client &, const TSonucBilgisi &)>;

    // What a load makes of an error raised by its call: the standard error box with the
    // error's text, after the continuation; or the connection message, as for a connection
    // that could not be made.
    enum class CagriHatasi { HataKutusu, BaglantiMesaji };

    void MesgulGoster(bool mesgul);
    // The common load of a page when it is shown: the busy animation on, the grid detached
    // and disabled while `is` runs on a pool thread with a proxy on its own clone of the
    // connection (checked without its final message) and a copy of the session record. Then,
    // on the user-interface thread: `yerlestir` when `is` completed, the grid attached again in
    // every case, Yuklendi after a completed load, the animation off, and after a failed
    // connection "Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!". An error raised by the
    // call is handled as `hatada` says. When the page is shown again meanwhile, only the
    // latest load lands.
    void ArkaPlanYukle(DataGrid &grid, ArkaPlanIsi is, std::function<void()> yerlestir,
                       CagriHatasi hatada = CagriHatasi::HataKutusu);
    // The load of a page with one table: `yukleme` fills a new one, formatted with
    // SayiAlanlariBicimle, which takes the place of `tablo`, then `yerlesince` runs. A failed
    // load leaves the table as it was.
    void TabloYukle(DataGrid &grid, DataTable &tablo, Yukleme yukleme,
                    CagriHatasi hatada = CagriHatasi::HataKutusu,
                    std::function<void()> yerlesince = {});
    // TabloYukle, and the caption becomes the count of the table's rows, "=" and `baslik`
    // ("12=Yeni Stoklar").
    void SayfaYukle(DataGrid &grid, DataTable &tablo, Yukleme yukleme, const QString &baslik);
    // After a load has landed and the grid shows it; nothing by default.
    virtual void Yuklendi();
    // The page has just loaded its data on the spot: the background loads still running carry
    // older data and do not land.
    void YuklemeleriBirak();

    SayfaBaglami &baglam;

private:
    SayfaTanimi tanim;
    QString yazi;
    int sonYukleme = 0;
    int suren = 0;
};
