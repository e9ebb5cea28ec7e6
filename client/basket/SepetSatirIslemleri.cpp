/*
 * Opens the line dialog (Tstokayarinti) either for a product from a grid or for an existing basket
 * line, and sends the result to the server. UrunAc chooses between the two: if the basket already
 * holds the stock number, that line is edited; otherwise Ekle fills the dialog through UrunGoster.
 * Basket lines are looked up by the STOKNO and SIRANO columns of sayfa.Sepet(). After a confirmed
 * dialog, the page's SepetGetir reloads the basket whenever the server call returned an answer.
 */
#include "SepetSatirIslemleri.h"

#include "SepetSayfasi.h"
#include "Tstokayarinti.h"
#include "UrunSatiri.h"

#include <CurrencyEdit.h>
#include <DataGrid.h>
#include <DataTable.h>
#include <IntegerEdit.h>
#include <MusteriTipi.h>
#include <ResimGetir.h>
#include <SayfaBaglami.h>
#include <SunucuCagir.h>

#include <QLabel>

#include <cmath>

namespace {

// Returns the first row holding this integer in the column, or -1 when the column is missing or
// nothing matches.
int SatirBul(const DataTable &tablo, QStringView alan, int deger) {
    const int c = tablo.columnIndex(alan);
    for (int r = 0; c >= 0 && r < tablo.rowCount(); ++r) {
        if (tablo.integer(r, c) == deger)
            return r;
    }
    return -1;
}

// A missing column gives an empty text.
QString Yazi(const DataTable &tablo, int satir, QStringView alan) {
    const int c = tablo.columnIndex(alan);
    return c < 0 ? QString() : tablo.text(satir, c);
}

// A missing column gives 0.
double Sayi(const DataTable &tablo, int satir, QStringView alan) {
    const int c = tablo.columnIndex(alan);
    return c < 0 ? 0.0 : tablo.real(satir, c);
}

} // namespace

SepetSatirIslemleri::SepetSatirIslemleri(SepetSayfasi &sayfa, SayfaBaglami &baglam)
    : sayfa(sayfa)
    , baglam(baglam) {}

void SepetSatirIslemleri::UrunAc(EklemeYolu yol, DataTable &kaynak, int stokno) {
    // Product grids carry STOK_STOKNO, while the basket carries STOKNO.
    const int satir = SatirBul(kaynak, u"STOK_STOKNO", stokno);
    if (satir < 0)
        return;
    kaynak.setCurrentRow(satir);
    // The basket is loaded first, so the duplicate check below sees the server's lines.
    if (!sayfa.SepetAktif())
        sayfa.SepetGetir();
    const DataTable &sepet = sayfa.Sepet();
    const int sepetSatiri = SatirBul(sepet, u"STOKNO", stokno);
    if (sepetSatiri >= 0)
        SepetSatiriDuzenle(int(Sayi(sepet, sepetSatiri, u"SIRANO")));
    else
        Ekle(yol, UrunSatiri::Oku(kaynak, satir));
}

void SepetSatirIslemleri::ResimYukle(Tstokayarinti &dialog) {
    // The product picture is fetched on the page's connection into the dialog's Image1.
    ResimGetir(baglam.bagc, dialog.stokno, *dialog.Image1);
}

void SepetSatirIslemleri::MuadilYukle(Tstokayarinti &dialog) {
    DataTable muadiller;
    try {
        // If the call throws, the list is emptied so the dialog still opens with no equivalents.
        KopyaIleCagir(baglam.bagc, 0, [&](TServerMethods1Client &vekil) {
            muadiller = vekil.MuadilVer(dialog.stokno, baglam.sbilgi);
        });
    } catch (const std::exception &) {
        muadiller = DataTable();
    }
    SayiAlanlariBicimle(muadiller);
    dialog.MuadilleriGoster(std::move(muadiller));
}

void SepetSatirIslemleri::UrunGoster(Tstokayarinti &dialog, EklemeYolu yol,
                                     const UrunSatiri &urun) {
    dialog.stokno = urun.stokno;
    ResimYukle(dialog);
    // The last argument tells EklemeYoluUygula whether the customer type is a representative.
    EklemeYoluUygula(dialog, yol, urun, TemsilciMi(baglam.sbilgi.MusteriTipi));
    MuadilYukle(dialog);
}

// An equivalent chosen in the dialog takes the product's place, priced as the stock list
// prices it; one that has a basket line closes the dialog and opens its line.
void SepetSatirIslemleri::Ekle(EklemeYolu yol, const UrunSatiri &urun) {
    const auto dialog = Tstokayarinti::Ac(sayfa.window(), urun.stokno);
    // secilen starts as the product and is replaced when an equivalent is chosen. sepettekiSatir
    // stays -1 unless the chosen equivalent already has a basket line.
    UrunSatiri secilen = urun;
    int sepettekiSatir = -1;
    UrunGoster(*dialog, yol, urun);
    // The handler captures these locals by reference; it can fire only during exec below, while
    // they are still alive.
    QObject::connect(dialog.get(), &Tstokayarinti::muadilSecildi, dialog.get(), [&](int satir) {
        const UrunSatiri muadil = UrunSatiri::Oku(dialog->Muadiller(), satir);
        const DataTable &sepet = sayfa.Sepet();
        const int sepetSatiri = SatirBul(sepet, u"STOKNO", muadil.stokno);
        if (sepetSatiri >= 0) {
            // The line is remembered and the dialog rejected; the edit opens only after exec
            // returns, so the two dialogs never overlap.
            sepettekiSatir = int(Sayi(sepet, sepetSatiri, u"SIRANO"));
            dialog->reject();
            return;
        }
        secilen = muadil;
        // The labels are reset because the equivalent is shown as a stock-list product
        // (EklemeYolu::Stok), whatever path opened the dialog.
        dialog->Label2->setText(QStringLiteral("Fiyat:"));
        dialog->indirimoran->setText(QString::fromUtf8("İndirim:"));
        UrunGoster(*dialog, EklemeYolu::Stok, muadil);
        dialog->UrunDegisti();
    });
    const int sonuc = dialog->exec();
    // Checked before the result, because this case ends with a reject.
    if (sepettekiSatir >= 0) {
        SepetSatiriDuzenle(sepettekiSatir);
        return;
    }
    if (sonuc != Tstokayarinti::Onaylandi)
        return;
    // The basket reloads whenever the server answered, whatever the answer.
    if (SepeteEkle(secilen, *dialog->Miktar(), dialog->birimfiyat->value(), dialog->Oranlar()))
        sayfa.SepetGetir();
}

void SepetSatirIslemleri::SepetSatiriDuzenle(int sirano) {
    const DataTable &sepet = sayfa.Sepet();
    const int satir = SatirBul(sepet, u"SIRANO", sirano);
    if (satir < 0)
        return;
    // STOKNO is read as a real and truncated to int.
    const auto dialog = Tstokayarinti::Ac(sayfa.window(), int(Sayi(sepet, satir, u"STOKNO")));
    ResimYukle(*dialog);
    dialog->barkod->setText(Yazi(sepet, satir, u"BARKOD"));
    dialog->adi->setText(Yazi(sepet, satir, u"STOKADI"));
    dialog->marka->setText(Yazi(sepet, satir, u"MARKA"));
    dialog->finishkod->setText(Yazi(sepet, satir, u"FINISHKOD"));
    dialog->model->setText(Yazi(sepet, satir, u"MODEL"));
    dialog->kdvoran = Sayi(sepet, satir, u"KDV");
    dialog->edindirim1->setValue(Sayi(sepet, satir, u"INDIRIMORANI1"));
    dialog->edindirim2->setValue(Sayi(sepet, satir, u"INDIRIMORANI2"));
    dialog->edindirim3->setValue(Sayi(sepet, satir, u"INDIRIMORANI3"));
    dialog->edindirim4->setValue(Sayi(sepet, satir, u"INDIRIMORANI4"));
    // Price fields are opened only for representative customer types.
    if (TemsilciMi(baglam.sbilgi.MusteriTipi))
        dialog->FiyatlariAc(true);
    dialog->birimfiyat->setValue(Sayi(sepet, satir, u"BIRIMFIYAT"));
    // Quantity is truncated: 2.9 becomes 2.
    dialog->adet->setValue(int(std::trunc(Sayi(sepet, satir, u"MIKTAR"))));
    if (dialog->exec() != Tstokayarinti::Onaylandi)
        return;
    // The basket reloads whenever the server answered, whatever the answer.
    if (SepetSatiriGuncelle(sirano, *dialog->Miktar(), dialog->birimfiyat->value(),
                            dialog->Oranlar()))
        sayfa.SepetGetir();
}

std::optional<int> SepetSatirIslemleri::SepeteEkle(const UrunSatiri &urun, int miktar, double fiyat,
                                                   const SatirHesabi::Oranlar &oranlar) {
    const TSonucBilgisi &bilgi = baglam.sbilgi;
    std::optional<int> sonuc;
    // Only the lambda sets sonuc, so it stays empty when the call does not get through.
    SunucuCagir(baglam.bagc, 1, [&](TServerMethods1Client &vekil) {
        // The VAT rate goes as a whole number (18.0 becomes 18). The first rate comes before
        // Sirano and the other three at the end, in the order SepetEkle2 takes them.
        sonuc = vekil.SepetEkle2(bilgi, bilgi.CARINO, urun.stokno, urun.barkod, urun.adi, miktar,
                                 qRound(urun.kdv), fiyat, oranlar[0], bilgi.Sirano, urun.k,
                                 oranlar[1], oranlar[2], oranlar[3]);
    });
    return sonuc;
}

std::optional<int> SepetSatirIslemleri::SepetSatiriGuncelle(int sirano, int miktar, double fiyat,
                                                            const SatirHesabi::Oranlar &oranlar) {
    const DataTable &sepet = sayfa.Sepet();
    const int satir = SatirBul(sepet, u"SIRANO", sirano);
    // If the line has gone from the basket, nothing is sent and the caller does not reload.
    if (satir < 0)
        return std::nullopt;
    const TSonucBilgisi &bilgi = baglam.sbilgi;
    std::optional<int> sonuc;
    SunucuCagir(baglam.bagc, 1, [&](TServerMethods1Client &vekil) {
        // The stock number goes as 0; the line is identified by sirano, and its texts and VAT come
        // from the basket row.
        sonuc = vekil.SepetGuncelle2(bilgi, bilgi.CARINO, 0, Yazi(sepet, satir, u"BARKOD"),
                                     Yazi(sepet, satir, u"STOKADI"), miktar,
                                     qRound(Sayi(sepet, satir, u"KDV")), fiyat, oranlar[0],
                                     bilgi.Sirano, sirano, oranlar[1], oranlar[2], oranlar[3]);
    });
    return sonuc;
}
