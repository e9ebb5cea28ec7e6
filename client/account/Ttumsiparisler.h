#pragma once

#include <Connection.h>
#include <DataTable.h>
#include <TSonucBilgisi.h>

#include <QDialog>

#include <memory>

class DataGrid;
class QPushButton;

// "Sipariş Hareketleri": the customer's ordered lines of one item, or of every item
// (`stokno` 0), with the delivered and open quantities and the stock state; read only, with
// the Excel export. It works on its own clone of the main connection, opened without a
// check: a failure reaches the standard error box and the window is not shown.
class Ttumsiparisler : public QDialog {
    Q_OBJECT
public:
    Ttumsiparisler(QWidget *owner, const TSonucBilgisi &bilgi, int stokno,
                   std::unique_ptr<Connection> bagim);

    // The role: representatives (1, 2) see the stock on hand; type 3 sees no stock state.
    void YetkiUygula(int musteriTipi);
    void Getir();
    // Sized from the screen, centred over the owner when shown.
    void Goster();
    void Button1Click(); // "Kapat"
    void Button2Click(); // "Excel Kaydet"

    const DataTable &Satirlar() const { return bakiyesepet; }

    TSonucBilgisi bilgi;
    int stokno = 0;
    std::unique_ptr<Connection> bagim;
    DataGrid *cxGrid1;
    QPushButton *Button1;
    QPushButton *Button2;

private:
    DataTable bakiyesepet;
};
