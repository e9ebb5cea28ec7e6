#pragma once

#include <DataTable.h>
#include <TSonucBilgisi.h>

#include <QDialog>

#include <memory>

class Connection;
class KrediSatiri;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class RadioGroup;

// The order confirmation "Sipariş Onay": who orders for whom and how much, the delivery
// type, the cargo type and company (with the company's warning) and a free message. The
// lists come from the server while the dialog is made. Result 1 with td, kt and KN set, or 2.
class TONAYSIP : public QDialog {
    Q_OBJECT
public:
    enum Sonuc { Evet = 1, Hayir = 2 };

    explicit TONAYSIP(QWidget *owner);
    // `mesaj` is the overdue-balance warning, `_toplam` the amount as the basket shows it.
    static std::unique_ptr<TONAYSIP> Ac(QWidget *AOwner, Connection &_c, const QString &mesaj,
                                        const TSonucBilgisi &_sbilgi, const QString &_toplam);

    void TeslimKargoDoldur();
    void KargolariDoldur(int gn);
    void boxkargoClick();
    void kargocomboChange();
    // Keeps the message within what the server takes and writes its count.
    void aciklamagirChange();
    void Button1Click(); // "Evet"
    QString Aciklama() const;

    Connection *bagc = nullptr;
    TSonucBilgisi sbilgi;
    QString toplam;
    int td = 0; // delivery type
    int kt = 0; // cargo type
    int KN = 0; // cargo company
    DataTable kargo;

    RadioGroup *teslimbox;
    RadioGroup *boxkargo;
    QComboBox *kargocombo;
    QLabel *uyarikargo;
    QPlainTextEdit *aciklamagir;
    QLabel *mesajsayaci; // "12 / 1000"
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    KrediSatiri *lblkredi; // the basket's credit line, repeated; hidden without a limit
    QPushButton *Button1;
    QPushButton *Button2;

public Q_SLOTS:
    void reject() override;

private:
    QWidget *UstPanelKur();
    QWidget *KargoKutusuKur();
    QWidget *AltPanelKur();
    void OzetYaz();
    void Uyar(const char *mesaj);
};
