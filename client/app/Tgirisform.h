#pragma once

#include <SessionStore.h>
#include <TSonucBilgisi.h>

#include <QDialog>

#include <optional>

class Connection;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The login. The server is first asked whether it knows this computer and which program
// version it expects: no connection, a newer version (the update window) or an unknown
// computer (the request form, then the end) are decided on that answer. Then the server
// checks the name and password: wrong name or password, an inactive account, a refusal
// (too many tries), or success, where a sales representative first chooses a customer.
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
    static void MakineAlanlariniYaz(TSonucBilgisi &kayit);
    void GirisSonucu(bool dogrusonuc);

    // What the server said of the name and password.
    struct SifreSonucu {
        bool baglandi = false;
        std::optional<TSonucBilgisi> kayit; // none: wrong name or password
        QString ret;                        // the server's refusal, if it refused
    };
    void SifreGonder();
    static SifreSonucu SifreKontrol(const Connection &bagim,
                                    const SessionStore::Credentials &giris);
    void SifreKontrolSonucu(const SifreSonucu &sonuc);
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
