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

Q_SIGNALS:
    void yaziDegisti(const QString &yazi);
    void aktifIstendi();

protected:
    using Yukleme = std::function<DataTable(TServerMethods1Client &, const TSonucBilgisi &)>;

    void MesgulGoster(bool mesgul);
    // The common load of a page when it is shown: the busy animation on, the grid detached
    // and disabled while a pool thread fills the table through `yukleme` on its own clone of
    // the connection; then the grid bound again, the caption "count=title", and on a failed
    // connection "Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!".
    void SayfaYukle(DataGrid &grid, DataTable &tablo, Yukleme yukleme);

    SayfaBaglami &baglam;

private:
    SayfaTanimi tanim;
    QString yazi;
};
