#pragma once

#include "HizliSiparisOnizleme.h"

#include <DataTable.h>

#include <QDialog>

class DataGrid;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class SayfaBaglami;
class SepetSayfasi;

// The quick order "Hızlı Sipariş": the dealer pastes lines of code and quantity or opens an
// .xlsx or .csv file; "Kontrol Et" looks every code up at once and the preview lists each
// line as found (item, net price, status), several items (chosen in the grid under it), not
// found, not for sale or with an invalid quantity. "Sepete Ekle" sends the found lines in one
// call, all or none, and reloads the basket; the preview exports to Excel.
class THizliSiparis : public QDialog {
    Q_OBJECT
public:
    THizliSiparis(SepetSayfasi &sayfa, SayfaBaglami &baglam, QWidget *owner);

    // Reads the pasted text and looks its codes up.
    void KontrolEt();
    // Asks for a file, reads it and looks its codes up.
    void DosyaAc();
    // Looks the lines up; the preview shows what the lookup found. False when nothing was
    // looked up (no lines, too many, or no connection).
    bool Yukle(QList<HizliSiparisGirdisi> girdiler);
    // Sends the found lines; true when they were added and the window closed.
    bool SepeteEkle();
    void ExcelKaydet();

    const HizliSiparisOnizleme &Onizleme() const { return onizleme; }

    QPlainTextEdit *hizlimetin;
    QPushButton *kontrolet;
    QPushButton *dosyaac;
    DataGrid *hizligrid;
    QLabel *eslesenlerbaslik;
    DataGrid *eslesenler;
    QLabel *ozet;
    QPushButton *excelkaydet;
    QPushButton *sepeteekle;
    QPushButton *kapat;

private:
    QWidget *GirisKur();
    QWidget *SecimKur();
    QWidget *AltKur();
    void GridYenile();
    // The choices of the preview's focused line, when it has several items; the dealer may
    // choose again.
    void SecenekleriGoster();
    void Secildi();

    SepetSayfasi &sayfa;
    SayfaBaglami &baglam;
    HizliSiparisOnizleme onizleme;
    DataTable tablo;
    DataTable secenekler;
    QList<int> secenekSatirlari; // rows of the lookup's answer, as `secenekler` lists them
};
