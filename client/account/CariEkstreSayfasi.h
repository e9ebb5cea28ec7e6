#pragma once

#include <DataTable.h>
#include <SekmeSayfasi.h>

class QAction;
class QMenu;
class VadeSeridi;

// The page "Cari Ekstre": every debit and credit movement of the session's customer with
// the running balance and its side, loaded each time the page is shown, under a strip of the
// overdue amounts by age that can narrow the statement to one age's open invoices. From a
// movement the user opens the document behind it: an invoice or a payment.
class CariEkstreSayfasi : public SekmeSayfasi {
    Q_OBJECT
public:
    // What the kind text of a movement opens.
    enum EvrakCinsi { Hicbiri = 0, Tahsilat = 1, Fatura = 2 };

    explicit CariEkstreSayfasi(SayfaBaglami &baglam, QWidget *parent = nullptr);

    const DataTable &Ekstre() const { return EKSTRE; }

    void Goster() override; // sccariekstreShow
    void sccariekstreShow();
    // The background part of the load: the statement with its running balance written.
    static DataTable EkstreGetir(TServerMethods1Client &vekil, const TSonucBilgisi &bilgi);
    // Walks the movements in the server's order: BAKIYE := the sum of BORC − ALACAK so far,
    // unrounded; D := "B" above 0 (the customer owes), "A" below, " " at 0. An empty amount
    // counts as 0. Adds BAKIYE and D when the table lacks them.
    static void EkstreBakiyeHesapla(DataTable &ekstre);
    // "Tahsilat" and "Tediye" (exactly) are payments; any other text containing "Fatura" is an
    // invoice.
    static EvrakCinsi EvrakTuru(const QString &turadi);

    void H1Click(); // "Hareket İncele", also a double click on the statement
    void cxGridDBTableView4DblClick();

    // The invoice window for the document `idno`, modal; not shown when either of its loads
    // could not connect.
    void FaturaGoster(int idno);
    bool FaturaYukle(DataTable &hedef, int idno);
    bool FaturaAltYukle(DataTable &hedef, int idno);
    // The payment window for the document `idno`, modal, with "PDF Al" for a payment taken
    // through the virtual POS. It opens even when the connection failed, empty.
    void TahsilatGoster(int idno);
    bool TahsilatYukle(DataTable &hedef, int idno, int &sirano);

    // Shows only the invoices open in one age part (1 to 4), or everything (0).
    void DilimSuz(int dilim);

    DataGrid *cxGrid5;
    VadeSeridi *vadeseridi;
    QMenu *popekstre;
    QAction *H1;

private:
    DataTable EKSTRE;
};
