#pragma once

#include "EklemeYolu.h"
#include "SatirHesabi.h"

#include <optional>

class DataTable;
class SayfaBaglami;
class SepetSayfasi;
class Tstokayarinti;
struct UrunSatiri;

// Adding a product to the basket and changing a basket line through the line dialog. A
// product that already has a line is never added twice: its line opens instead, also when
// the dialog is switched to an equivalent that has one. Every call
// that reaches the server is followed by a reload of the basket, which shows the server's
// state whatever the answer was.
class SepetSatirIslemleri {
public:
    SepetSatirIslemleri(SepetSayfasi &sayfa, SayfaBaglami &baglam);

    // A double click on a product grid's row of `kaynak` with this stock number.
    void UrunAc(EklemeYolu yol, DataTable &kaynak, int stokno);
    // The line dialog for the basket line `sirano`; on confirmation the line is updated.
    void SepetSatiriDuzenle(int sirano);

    // Sends a new line; the server's answer (1 = added), none when the connection failed.
    std::optional<int> SepeteEkle(const UrunSatiri &urun, int miktar, double fiyat,
                                  const SatirHesabi::Oranlar &oranlar);
    // Sends the changed quantity, price and rates of the basket line `sirano`; its texts
    // and VAT rate come from the basket. The server's answer (1 = updated), none when the
    // connection failed.
    std::optional<int> SepetSatiriGuncelle(int sirano, int miktar, double fiyat,
                                           const SatirHesabi::Oranlar &oranlar);

private:
    void Ekle(EklemeYolu yol, const UrunSatiri &urun);
    // `urun` into the dialog as `yol` fills it, with its pictures and its equivalents.
    void UrunGoster(Tstokayarinti &dialog, EklemeYolu yol, const UrunSatiri &urun);
    void ResimYukle(Tstokayarinti &dialog);
    // The equivalents of the dialog's product; none when they cannot be had, which is no
    // reason to hold the dialog up.
    void MuadilYukle(Tstokayarinti &dialog);

    SepetSayfasi &sayfa;
    SayfaBaglami &baglam;
};
