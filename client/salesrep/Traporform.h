#pragma once

#include <DataTable.h>

#include <QDialog>

#include <memory>

class Connection;
class DataGrid;
class QDateEdit;
class QPushButton;
class QTabWidget;
struct TSonucBilgisi;

// "Raporlar": the sales representative's two tables over a period, the orders received
// grouped by representative with each one's totals, and the items sold, the most sold
// first. "Göster" loads the table of the page in front for the dates chosen. The calls run
// on the user-interface thread on the window's own clone of the main connection.
class Traporform : public QDialog {
    Q_OBJECT

public:
    // The window over a clone of `bagc`, for the session of `sbilgi`, maximised.
    static std::unique_ptr<Traporform> Ac(QWidget *AOwner, const Connection &bagc,
                                          const TSonucBilgisi &sbilgi);
    ~Traporform() override;

    const DataTable &Siparis() const { return siparis; }
    const DataTable &Stok() const { return stok; }

    QDateEdit *tarih1;
    QDateEdit *tarih2;
    QPushButton *Button1;
    QTabWidget *PageControl1;
    QWidget *tabsiparis;
    QWidget *tabstok;
    DataGrid *cxGrid1; // the view cxGrid1DBTableView1 of the orders
    DataGrid *cxGrid2; // the view cxGridDBTableView1 of the items

private:
    Traporform(QWidget *AOwner, const Connection &bagc, const TSonucBilgisi &sbilgi);

    QWidget *UstPanelKur();
    QWidget *SiparisSayfasiKur();
    QWidget *StokSayfasiKur();
    void FormCreate();
    void Button1Click();
    void SiparisRaporuGetir();
    void StokRaporuGetir();

    std::unique_ptr<Connection> bag;
    const TSonucBilgisi &sbilgi;
    DataTable siparis;
    DataTable stok;
};
