#pragma once

#include <QDialog>

class Connection;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct TSonucBilgisi;

// The login. The server is asked only for the user record registered for this computer;
// the window then decides on this side: no connection, a newer program version (the update
// window), an unknown computer (the request form, then the end), wrong name or password, an
// inactive account, or success, where a sales representative first chooses a customer.
// Name and password are remembered in "ayar.ini".
class Tgirisform : public QDialog {
    Q_OBJECT

public:
    // The login fills `Bilgim`, the main window's session record, in place.
    Tgirisform(Connection &bagim, TSonucBilgisi &Bilgim);

    static QString AyarDosyasi();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;

private:
    void FormCreate();
    QWidget *KartKur();
    bool adiKeyDown();
    bool sifreKeyDown();
    void BosAlanUyarisi(QLineEdit *alan, const QString &mesaj);
    void Button1Click();
    void Button2Click();
    void AyarOku();
    void AyarKaydet();
    static QString DisIpAl();
    void Devamet(const QString &adres);
    static bool GirisKontrol(const Connection &bagim, TSonucBilgisi &Bilgim, const QString &idsi);
    void GirisSonucu(bool dogrusonuc);
    void GirisAcik();
    void MesgulGoster(bool mesgul);
    bool CariSecimAc();
    void GuncellemeAc();
    void IstekFormuAc(const QString &adres);

    Connection &bagim;
    TSonucBilgisi &Bilgim;
    QString idsi;

    QLabel *Image1;
    QLabel *Label1;
    QLabel *Label2;
    QLineEdit *adi;
    QLineEdit *sifre;
    QCheckBox *benihatirla;
    QPushButton *Button1;
    QPushButton *Button2;
    QLabel *RxGIFAnimator1;
    QLabel *RxLabel1;
};
