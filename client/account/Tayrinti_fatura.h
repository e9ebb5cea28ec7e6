#pragma once

#include <DataTable.h>
#include <ToplamEtiketleri.h>

#include <QDialog>

#include <memory>

class DataGrid;
class QLabel;
class QPushButton;
class ToplamKutusu;

// The invoice window "Evrak Ayrıntısı": the invoice's lines, its header facts from the first
// line and its totals as the server computed them. The opener fills `fatura` and `alt`, then
// calls EnIyile and shows it modally.
class Tayrinti_fatura : public QDialog, public ToplamEtiketleri {
    Q_OBJECT
public:
    explicit Tayrinti_fatura(QWidget *owner);
    static std::unique_ptr<Tayrinti_fatura> Ac(QWidget *AOwner);

    // Best column widths, the header labels and the totals, the window's size from the screen
    // and the amount format of the lines. An invoice without lines leaves the header empty and
    // shows each total as 0,00.
    void EnIyile();
    void KapatClick();
    void Button2Click(); // "Excel Kaydet"

    DataTable fatura; // the lines; the first one carries the document's header
    DataTable alt;    // the totals, in its first row
    DataGrid *cxGrid2;
    QLabel *_tarih;
    QLabel *_evrakcinsi;
    QLabel *_saticiadi;
    QLabel *_evrakno;
    QLabel *_vadegun;
    QPushButton *Kapat;
    QPushButton *Button2;

private:
    QWidget *EvrakBilgileriKur();
    QWidget *ToplamlarKur();
    QLayout *DugmelerKur();
    void EtiketleriYaz();

    ToplamKutusu *toplamlar;
};
