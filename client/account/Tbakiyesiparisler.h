#pragma once

#include <DataTable.h>
#include <TSiparisDipAyrinti.h>
#include <TSonucBilgisi.h>

#include <QDialog>

#include <functional>

class Connection;
class DataGrid;
class QAction;
class QMenu;
class SiparisDipPaneli;

// "Bakiye Siparişler": the open balances of one customer (what was ordered and is not
// delivered yet) with their stock state, the facts of the focused line's order, the totals,
// the Excel export, and the changes: delete a balance, change its quantity, or, for sales
// representatives with price rights, its price and discount. Every change goes to the server
// and is followed by a full reload. The window serves embedded in the main window's tab, as a
// modal window from the previous orders, and from the sales representative's console.
//
// Every call runs on the user-interface thread on the connection it was given, opened without
// a check: a failure reaches the standard error box and stops the step.
class Tbakiyesiparisler : public QDialog {
    Q_OBJECT
public:
    // What an opener shows by the session's role: the first price and "Fiyat Değiştir", the
    // stock on hand, the ordered and given quantities of the item, the stock state.
    struct Yetkiler {
        bool ilkFiyat = false;
        bool eldeki = false;
        bool siparisMiktarlari = false;
        bool durum = true;

        static Yetkiler Sekme(int musteriTipi);   // the tab "Bakiyeler"
        static Yetkiler Pencere(int musteriTipi); // "Sipariş Bakiyeleriniz"
        static Yetkiler Konsol(int musteriTipi);  // the console's "Bakiyelerini Göster"
    };

    // `bilgi` is copied: its CARINO chooses the customer, and a copy of it goes with every
    // change.
    Tbakiyesiparisler(QWidget *owner, Connection &bagim, const TSonucBilgisi &bilgi);

    // "Sipariş Bakiyeleriniz": the session customer's balances, modal, sized from the screen;
    // `degisince` runs after each change made in it.
    static void PencereAc(QWidget *AOwner, Connection &bagc, const TSonucBilgisi &sbilgi,
                          const std::function<void()> &degisince);
    // The console's "Bakiyelerini Göster": the balances of the customer `carino` in a maximised
    // modal window; the console's own session record keeps its customer.
    static void KonsoldanAc(QWidget *AOwner, Connection &bag, const TSonucBilgisi &bilgi,
                            int carino);

    void YetkiUygula(const Yetkiler &yetkiler);
    // Inside a page: no border, no "Kapat", and Escape does not close it.
    void Gom(QWidget *sayfa);
    void Goster();

    void BakiyeAlalim();
    void BakiyeToplamHesapla();
    void DipYaz();
    void SiparisDipGetir(TSiparisDipAyrinti &hedef, int idno);
    void SutunGenislikAyarla();
    void cxGridDBTableView1FocusedRecordChanged(int satir);

    void B1Click();      // "Bakiyeyi Sil"
    void B2Click();      // "Bakiye Değiştir"
    void F1Click();      // "Fiyat Değiştir"
    void Button1Click(); // "Kapat"
    void Button2Click(); // "Excel Kaydet"

    const DataTable &Bakiyeler() const { return bakiyesepet; }
    const TSonucBilgisi &Bilgi() const { return bilgi; }

    TSiparisDipAyrinti asagi;
    DataGrid *cxGrid2;
    SiparisDipPaneli *Panel1;
    QMenu *PopupMenu1;
    QAction *B1;
    QAction *B2;
    QAction *F1;

public Q_SLOTS:
    void reject() override;

Q_SIGNALS:
    // A balance was deleted or changed on the server (and the list loaded again).
    void degisti();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Satir;
    Satir OdakSatiri() const;
    QWidget *DurumAciklamasiKur();
    void MenuKur();
    void BakiyeSil(const Satir &s);
    void BakiyeMiktarDegistir(const Satir &s, int yeni);
    void BakiyeFiyatGuncelle(const Satir &s, double fiyat, double iskonto);
    // One change on a fresh copy of the session record, then the reload.
    template <class F> void Degistir(F &&cagri);

    Connection &bagim;
    TSonucBilgisi bilgi;
    DataTable bakiyesepet;
    bool gomulu = false;
};
