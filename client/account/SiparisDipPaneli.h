#pragma once

#include <ToplamEtiketleri.h>

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class ToplamKutusu;
struct SiparisToplamlari;
struct TSiparisDipAyrinti;

// The panel under an order's lines, shared by the order detail and the open balances: the
// order's facts ("Sipariş Bilgileri"), the customer's message and the note of whoever took
// the order, the five totals ("Tutar"), and the buttons "Kapat" and "Excel Kaydet".
class SiparisDipPaneli : public QWidget, public ToplamEtiketleri {
    Q_OBJECT
public:
    explicit SiparisDipPaneli(QWidget *parent = nullptr);

    // The order's facts and the two notes. With `saticiNotu`, a seller's note that is not
    // blank follows the firm's note under a separator line and "Satıcı Notu:".
    void DipYaz(const TSiparisDipAyrinti &asagi, bool saticiNotu);
    void ToplamYaz(const SiparisToplamlari &t);

    QLabel *_sipdurun;
    QLabel *_teslimcinsi;
    QLabel *_kargocinsi;
    QLabel *_kargo;
    QLabel *_veren;
    QPlainTextEdit *_sizin;
    QPlainTextEdit *_bizim;
    QPushButton *Button1; // "Kapat"
    QPushButton *Button2; // "Excel Kaydet"

private:
    QWidget *BilgilerKur();
    QWidget *NotKur(const char *baslik, QPlainTextEdit *&not_, const char *ad);
    QWidget *TutarKur();
    QLayout *DugmelerKur();

    ToplamKutusu *tutar;
};
