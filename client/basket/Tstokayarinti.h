#pragma once

#include "SatirHesabi.h"

#include <DataTable.h>

#include <QDialog>

#include <memory>
#include <optional>

class CurrencyEdit;
class DataGrid;
class ImageBox;
class IntegerEdit;
class QLabel;
class QPushButton;
class TAsyncResim;

// The line dialog "Sepete Ekle": one product with its picture, the quantity and, for sales
// representatives, the price and four chained discount rates, and a preview of the
// discount, the VAT-inclusive unit price and the line amount. The opener fills it, shows it
// and, on result 1, reads the quantity, the price and the rates; 2 means cancelled. Beside
// the picture a small grid lists the product's equivalents when the opener gives them; a
// double click on one asks the opener to switch the dialog to it (muadilSecildi).
class Tstokayarinti : public QDialog {
    Q_OBJECT
public:
    enum Sonuc { Onaylandi = 1, Vazgecildi = 2 };

    explicit Tstokayarinti(QWidget *owner);
    // The dialog for one stock item; its number names the picture on the web server.
    static std::unique_ptr<Tstokayarinti> Ac(QWidget *owner, int _stokno);

    int stokno = 0;
    double kdvoran = 0; // the line's VAT rate in percent

    // The equivalents beside the picture; the grid goes when there are none.
    void MuadilleriGoster(DataTable tablo);
    const DataTable &Muadiller() const { return muadilTablosu; }
    // After the opener put another product in: its picture address, the discount row and
    // the preview, as when the dialog was shown.
    void UrunDegisti();

    // Unlocks the price and the rates for a sales representative; the rate fields are shown
    // only where the path offers them.
    void FiyatlariAc(bool oranlarGorunsun);

    // The preview of what the quantity field shows: none while it holds no valid quantity.
    void Hesapla();
    bool IndirimVarMi() const;
    void KdvCikar();

    // The quantity as typed; none when the field holds no whole number from 1 to 10000.
    std::optional<int> Miktar() const;
    SatirHesabi::Oranlar Oranlar() const;

    QLabel *barkod;
    QLabel *adi;
    QLabel *finishkod;
    QLabel *marka;
    QLabel *model;
    ImageBox *Image1;
    TAsyncResim *AsyncResim1;
    QWidget *muadilpaneli;
    DataGrid *muadiller;
    QWidget *GridPanel2;
    CurrencyEdit *edindirim1;
    CurrencyEdit *edindirim2;
    CurrencyEdit *edindirim3;
    CurrencyEdit *edindirim4;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *indirimoran;
    QLabel *Label3;
    QLabel *sLabel6;
    IntegerEdit *adet;
    CurrencyEdit *birimfiyat;
    CurrencyEdit *indtutar;
    CurrencyEdit *kdvdahiltutar;
    CurrencyEdit *geneltutar;
    QPushButton *ParcaliTus1; // "Sipariş ekle"
    QPushButton *ParcaliTus2; // "Vazgeç"

Q_SIGNALS:
    // A double click on this row of Muadiller().
    void muadilSecildi(int satir);

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *UstPanelKur();
    QWidget *ResimAlaniKur();
    QWidget *MuadilPaneliKur();
    QWidget *AltPanelKur();
    QWidget *OranPaneliKur();
    QWidget *TutarPaneliKur();
    QWidget *DugmeleriKur();
    CurrencyEdit *ParaAlani(const QString &ad);

    void FormShow();
    void ParcaliTus1Click();
    QList<CurrencyEdit *> TusAlanlari() const;

    DataTable muadilTablosu;
};
