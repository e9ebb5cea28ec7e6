#pragma once

#include <DataTable.h>
#include <EklemeYolu.h>
#include <GridColumn.h>
#include <GridStyle.h>
#include <SekmeSayfasi.h>

#include <QFont>

class DataGrid;

// A product list that the distributor publishes, loaded anew each time its page is shown:
// the new products and the campaign products. A double click on a product adds it to the
// basket, or opens its line when the basket holds it already.
class UrunListesiSayfasi : public SekmeSayfasi {
    Q_OBJECT
public:
    // How one such page is designed.
    struct Tasarim {
        SayfaTanimi tanim;
        QString gridAdi;
        QFont font;
        QList<GridColumn> sutunlar;
        GridStyleSlot griSatirlar;  // the rows in cxStyle1 besides the content; the others white
        EklemeYolu yol;             // how the line dialog offers the product
        QString sayacBasligi;       // what the caption shows after the count
        bool yuklenirkenBoyutlanir; // the width rule acts also while a load runs
    };

    const DataTable &Tablo() const { return tablo; }
    DataGrid *Grid() const { return grid; }

protected:
    UrunListesiSayfasi(SayfaBaglami &baglam, const Tasarim &tasarim, QWidget *parent);

    // The page's load when it is shown: the table of `yukleme` with the count in the caption.
    void Yukle(Yukleme yukleme);
    // The double click: the focused product into the line dialog.
    void UrunAc();
    // The column width rule of the main window's grids, by the screen's width.
    void Boyutla();

    void Yuklendi() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DataGrid *grid;
    DataTable tablo;
    EklemeYolu yol;
    QString sayacBasligi;
    bool yuklenirkenBoyutlanir;
};
