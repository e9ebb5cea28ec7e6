#pragma once

#include "EklemeYolu.h"
#include "KrediRiski.h"
#include "SepetSatirIslemleri.h"
#include "ToplamEtiketleri.h"

#include <DataTable.h>
#include <SekmeSayfasi.h>

class DataGrid;
class KrediSatiri;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TONAYSIP;
class ToplamKutusu;

// The basket page "Sepet": the customer's basket as the server keeps it, the ticks that
// choose what is ordered, the five totals of the ticked lines with the credit headroom under
// them, the overdue-balance warning, sending the order, deleting lines and the Excel export. Every
// change goes to the server first and is followed by a full reload, after which the totals and the
// caption count are computed again.
class SepetSayfasi : public SekmeSayfasi, public ToplamEtiketleri {
    Q_OBJECT
public:
    explicit SepetSayfasi(SayfaBaglami &baglam, QWidget *parent = nullptr);

    const DataTable &Sepet() const { return sepet; }
    // Loaded at least once, even when the basket is empty.
    bool SepetAktif() const { return sepet.columnCount() > 0; }

    // Reloads the basket on this thread; on a failed connection the check's messages are
    // shown and the basket stays as it was. True when it was reloaded.
    bool SepetGetir();
    void SepetToplamHesapla();
    // Sends one line's tick; false when the call did not go through.
    bool SecimGuncelle(int sirano, int secim);

    // A double click on a product grid's row (stock list, new or campaign products).
    void UrunAc(EklemeYolu yol, DataTable &kaynak, int stokno);

    // Also while the overdue warning is being fetched.
    bool Yukleniyor() const override;

    void Goster() override; // ssepetShow
    void CariDegisti() override;
    void ssepetShow();
    void Button4Click(); // "Hepsini Seç"
    void Button5Click(); // "Seçimleri Kaldır"
    void Deitir1Click(); // "Satır Değiştir" and a double click on the grid
    void Button1Click(); // "Gönder"
    bool SiparisGonder(int KN, int kt, const QString &aciklama, int td);
    // The confirmation repeats the overdue warning and the credit line as the page shows them.
    void OnayaYaz(TONAYSIP &onay) const;
    void SatrSil1Click();    // "Satır Sil"
    void HepsiniSil1Click(); // "Hepsini Sil"
    void Button2Click();     // "Excel Kaydet"
    // "Hızlı Sipariş", also from the main menu: the quick order window, modal.
    void HizliSiparisAc();

    DataGrid *cxGrid2;
    QLabel *lbluyarbakiye;
    KrediSatiri *lblkredi;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button4;
    QPushButton *Button5;
    QPushButton *hizlisiparis;
    QMenu *PopupMenu1;
    QAction *Deitir1;
    QAction *SatrSil1;
    QAction *HepsiniSil1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void Yuklendi() override;

private:
    // What an overdue warning was asked for: the page's request number, the customer and the
    // server.
    struct UyariIstegi {
        int sira;
        int carino;
        QString adres;
    };

    QWidget *SecimCubuguKur();
    QWidget *AltPanelKur();
    QWidget *ToplamlarKur();
    void MenuKur();

    void SepetYerlestir(DataTable &&yeni);
    void CariBakiyeUyariBak();
    void UyariYaz(const UyariIstegi &istek, const QString &uyari);
    void HepsiniIsaretle(int secim);
    void SecimYaz(int satir, const QVariant &secim);
    // Ticks or unticks one line here and on the server.
    void Isaretle(int satir, int secim);
    void AramayaDon();
    void cxGrid2Resize();

    // The bottom panel grows by the credit line's height while the line shows.
    void KrediYaz();
    bool LimitAsildiMi();

    ToplamKutusu *toplamlar;
    QWidget *Panel4;
    DataTable sepet;
    KrediRiski kredi;
    double genelToplam = 0; // of the ticked lines, as last computed
    SepetSatirIslemleri satirlar;
    int sonUyari = 0;
    int uyariIsleri = 0; // warning workers still running
};
