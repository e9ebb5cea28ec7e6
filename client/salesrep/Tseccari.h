#pragma once

#include <DataTable.h>

#include <QDate>
#include <QDialog>
#include <QHash>

#include <memory>
#include <optional>
#include <utility>

class Connection;
class DataGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
struct TSonucBilgisi;

// The sales representative's console: finds the customer to work for by name or by the state
// of its orders, shows the focused customer's card, and makes the chosen customer the
// session's customer. Its menu opens a customer's open balances and the three PDF reports,
// which the server writes and the system's PDF viewer shows from the documents folder.
// Every call runs on the user-interface thread on the connection `bag`, opened without a
// check: a failure reaches the standard error report.
class Tseccari : public QDialog {
    Q_OBJECT

public:
    // `bilgim` is the opener's own session record: choosing a customer changes it in place.
    static std::unique_ptr<Tseccari> Ac(QWidget *AOwner, Connection &bag, TSonucBilgisi &bilgim);
    // What both openers do: the console with its counters written, shown modally. True when
    // a customer was chosen.
    static bool Sec(QWidget *AOwner, Connection &bag, TSonucBilgisi &bilgim);
    ~Tseccari() override;

    void SepetSayisiYaz();
    void TusSonuclari();
    void CarileriAra();
    void DurumListele(int n);
    static QString AramaMetniDuzelt(const QString &metin);
    // Where a PDF report is written: "rapor" and the sum of the two numbers, in the
    // documents folder. Reports whose sums agree share the file.
    static QString RaporYolu(int raporno, int carino);

protected:
    void showEvent(QShowEvent *event) override;

private:
    Tseccari(QWidget *AOwner, Connection &bag, TSonucBilgisi &bilgim);

    QWidget *DugmeSirasiKur();
    QToolButton *DurumDugmesi(const char *ad, const char *ipucu, const char *resim);
    QWidget *AramaKur();
    QWidget *KartKur();
    QWidget *AltPanelKur();
    void ListeyiGoster();
    void KartYaz(int satir);
    void CariSec();
    void Button2Click();
    void NEdit1KeyDown();
    void FormShow();
    void MenuKur();
    void C1Click();
    void B1Click();
    void CariAlSatTablosuSatcl1Click();
    void CariTopluAlacakVadeleri1Click();

    struct Cari {
        int carino;
        QString satici;
    };
    // The focused row's customer; none without a focused row or with CARINO 0 or less.
    std::optional<Cari> OdakCari() const;
    // The report's dates from "Tarih Seç"; a report of one date gets it twice. None when
    // the dialog was closed without "Seç".
    std::optional<std::pair<QDate, QDate>> TarihSor(bool tekTarih);
    void RaporAl(int raporno, int carino, const QString &saticiadi, QDate tarih1, QDate tarih2);

    Connection &bag;
    TSonucBilgisi &bilgim;
    DataTable CARILER;
    DataGrid *cxGrid1;
    QLineEdit *NEdit1;
    QGroupBox *GroupBox1;
    QMenu *PopupMenu1;
    QHash<QString, QToolButton *> dugmeler;
    QHash<QString, QLabel *> kart;
};
