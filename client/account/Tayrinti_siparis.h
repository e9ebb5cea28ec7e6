#pragma once

#include <DataTable.h>
#include <TSiparisDipAyrinti.h>

#include <QDialog>

#include <memory>

class DataGrid;
class SiparisDipPaneli;

// The order detail "Sipariş Ayrıntısı": the lines of one order, their totals, and the
// order's facts and notes below them. Read only; the opener fills `sepet` and `asagi`, then
// calls SepetHesapla and shows it modally.
class Tayrinti_siparis : public QDialog {
    Q_OBJECT
public:
    explicit Tayrinti_siparis(QWidget *owner);
    static std::unique_ptr<Tayrinti_siparis> Ac(QWidget *AOwner);

    // The five totals over every line, then DipYaz.
    void SepetHesapla();
    // The order's facts and notes (the seller's note below the firm's), and the window's size
    // from the screen.
    void DipYaz();
    // Every shown column gets its weight's share of the grid's width, or more where that
    // would cut its values.
    void SutunGenislikAyarla();
    void Button1Click(); // "Kapat"
    void Button2Click(); // "Excel Kaydet"

    DataTable sepet;
    TSiparisDipAyrinti asagi;
    DataGrid *cxGrid2;
    SiparisDipPaneli *Panel1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
