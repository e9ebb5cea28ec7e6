#pragma once

#include <TSonucBilgisi.h>

#include <QDialog>

#include <memory>

class Connection;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// "Şifre Değiştirme İsteği": the customer checks the firm's and the user's details, prefilled
// from the session and the account card of this computer's user, and asks for a new
// password; the server forwards the request. Calls run on the user-interface thread on the
// window's own clone of the connection.
class Tkullanicikayit : public QDialog {
    Q_OBJECT

public:
    // What the window asks for; it is opened for password changes.
    enum class TIstek { teski };

    // The window over a clone of `_c` with a copy of `_b`, prefilled.
    static std::unique_ptr<Tkullanicikayit> Ac(QWidget *AOwner, const Connection &_c,
                                               const TSonucBilgisi &_b);
    ~Tkullanicikayit() override;

    TIstek durum = TIstek::teski;
    QString _idsi;
    const TSonucBilgisi Bilgim;

    QLabel *lblid;
    QLineEdit *firmaadi;
    QLineEdit *adres1;
    QLineEdit *adres2;
    QLineEdit *ilce;
    QLineEdit *sehir;
    QLineEdit *telefon;
    QLineEdit *fax;
    QLineEdit *vd;
    QLineEdit *vn;
    QLineEdit *yetkili;
    QLineEdit *kullaniciadi;
    QLineEdit *sifre;
    QLineEdit *mail;
    QLineEdit *kargoambar;
    QPushButton *Button2; // "Gönder"
    QPushButton *Button1; // "Kapat"

private:
    Tkullanicikayit(QWidget *AOwner, const Connection &_c, const TSonucBilgisi &_b);

    QLineEdit *Alan(const char *ad);
    void Satir(QFormLayout *form, const char *etiket, QLineEdit *sol, QLineEdit *sag = nullptr);
    void Baslik(QFormLayout *form, const char *yazi);
    void KartiDoldur();
    bool AlanlarDolu();
    void Button2Click();
    void Button1Click();

    std::unique_ptr<Connection> con;
};
