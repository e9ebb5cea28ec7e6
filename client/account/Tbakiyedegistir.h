#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QSpinBox;

// "Bakiye Değiştir": the item and the quantities of one open balance, and the new balance to
// set, a whole number from 1 to 1000. Enter in the quantity confirms, like "Değiştir".
class Tbakiyedegistir : public QDialog {
    Q_OBJECT
public:
    explicit Tbakiyedegistir(QWidget *owner);
    static std::unique_ptr<Tbakiyedegistir> Ac(QWidget *AOwner);

    QLabel *barkod;
    QLabel *adi;
    QLabel *finishkod;
    QLabel *marka;
    QLabel *model;
    QLabel *alinansiparis;
    QLabel *teslimedilen;
    QLabel *elimizde;
    QLabel *eskibakiye;
    QSpinBox *adet;
    QPushButton *Button1; // "Değiştir"
    QPushButton *Button2; // "Vazgeç"

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *UrunKur();
    QWidget *MiktarlarKur();
    QLayout *DugmelerKur();
    bool adetKeyDown(int tus);
};
