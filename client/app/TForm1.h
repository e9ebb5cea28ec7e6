#pragma once

#include "SekmeSayaclari.h"

#include <Connection.h>
#include <TSonucBilgisi.h>

#include <QMainWindow>
#include <QPointer>

#include <memory>

class BadgeTabWidget;
class GifAnimator;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class SayfaBaglami;
class SekmeSayfasi;
class Vitrin;

// The main window, a thin shell: the header, the search bar, the tab control, the status
// legend, the marquee and the menus; the login and the role rules while it is created; the
// start-up background job.
//
// Every tab page is a SekmeSayfasi subclass in its subsystem's folder and joins the window
// with one line in SayfalariKur(), in tab order:
//     sayfaEkle(new SepetSayfasi(*baglam));
// Its SayfaTanimi gives its name, title, tab picture and busy animation. Through SayfaBaglami
// it reaches the session record `sbilgi`, the connection `bagc`, the search bar, the busy
// animations and the other pages; it writes its tab caption ("12=Sepet") with BaslikYaz,
// its shown and hidden handlers are Goster and Gizle, and the role rules of YetkiAyarla reach
// its grid columns by their designed names (SutunYetkisi).
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Start-up: identity, connection, login, role rules, the start-up job. Without a
    // successful login the process ends here (false when a test has hooked the ending).
    bool FormCreate();

    // While the start-up job's work part runs (the advertisement comes after it).
    bool BaslangicSuruyor() const { return baslangicSuruyor; }

    TSonucBilgisi sbilgi;
    Connection bagc;
    int _acilisadet = 0;
    bool _acilisgoruldu = false;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *BaslikKur();
    QWidget *KullaniciKutusuKur();
    QWidget *AramaCubuguKur();
    QLabel *MesgulAnimasyonu(const QString &ad, QWidget *sahip);
    QWidget *DurumAciklamasiKur();
    QWidget *KayanYaziKur();
    void MenuleriKur();
    void SayfalariKur();
    void sayfaEkle(SekmeSayfasi *sayfa);
    SekmeSayfasi *sayfa(const QString &ad) const;
    void sPageControl1Change(int index);

    bool YetkiAyarla();
    void RolUygula();
    void SutunYetkisi(const char *sutunAdi, bool goster);
    void BaslangicIsi();
    BalonSayfalari Balonlar() const;
    // The badges as the server counts them now; of several renewals only the latest lands,
    // and only while the session works for the customer it was counted for.
    void BalonlariYenile();
    // On the start-up job's pool thread: has the header written on the user-interface
    // thread and waits for it.
    static void AnaBilgiAl(const QPointer<TForm1> &pencere);
    void BasliklariYaz();
    void AcilisReklamGoster();
    void FormCloseQuery(bool &CanClose);
    void G1Click();
    void M1Click();
    void N4Click();
    void SifreIstekAc();
    void R1Click();
    void siteadres1Click();
    void CariSecimAc();

    std::unique_ptr<SayfaBaglami> baglam;
    BadgeTabWidget *sPageControl1 = nullptr;
    QLabel *kullanicilbl = nullptr;
    QLabel *cariadilbl = nullptr;
    QLabel *saticilbl = nullptr;
    GifAnimator *RxGIFAnimator1 = nullptr;
    GifAnimator *RxGIFAnimator2 = nullptr;
    Vitrin *vitrin = nullptr;
    QToolButton *Button3 = nullptr;
    QLineEdit *araedit = nullptr;
    QPushButton *musteritus = nullptr;
    QMenu *Genelmenu = nullptr;
    QAction *siteadres1 = nullptr;
    QAction *R1 = nullptr;
    int aktifSayfa = -1;
    bool baslangicSuruyor = false;
    int balonSirasi = 0;
};
