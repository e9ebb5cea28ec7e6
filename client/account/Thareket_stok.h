#pragma once

#include <DataTable.h>

#include <QDialog>

#include <memory>

class DataGrid;
class QPushButton;

// "Stok Hareketleri": the document movements of one item for the customer, as the server
// sends them, numbers in their plain form; the footer counts the rows and averages the net
// and VAT-inclusive prices and amounts.
class Thareket_stok : public QDialog {
    Q_OBJECT
public:
    explicit Thareket_stok(QWidget *owner);
    static std::unique_ptr<Thareket_stok> Ac(QWidget *AOwner, DataTable paket);

    void Button1Click(); // "Kapat"

    const DataTable &Hareketler() const { return har; }

    DataGrid *cxGrid1;
    QPushButton *Button1;

private:
    DataTable har;
};
