#pragma once

#include <QDialog>

#include <memory>

class CurrencyEdit;
class QLabel;
class QPushButton;

// "Fiyat Değiştir": the new unit price and discount rate of an open balance, with the net
// and VAT-inclusive prices they give, recomputed at every key the user lets go of.
class Tfiyatdegistir : public QDialog {
    Q_OBJECT
public:
    explicit Tfiyatdegistir(QWidget *owner);
    // `kdv` is the line's VAT rate in percent, for the VAT-inclusive price.
    static std::unique_ptr<Tfiyatdegistir> Ac(QWidget *AOwner, double fiyat, double iskonto,
                                              double kdv);

    // Net = price less the discount; the VAT-inclusive price at the line's rate. A field that
    // holds no number counts as 0.
    void FiyatHesapla();

    double kdvoran = 0;
    CurrencyEdit *_fiyat;
    CurrencyEdit *_iskonto;
    QLabel *LBLNET;
    QLabel *LABELKDV;
    QPushButton *Button1; // "Değiştir"
    QPushButton *Button2; // "Vazgeç"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
