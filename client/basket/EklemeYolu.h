#pragma once

class Tstokayarinti;
struct UrunSatiri;

// The three product grids from which a line is added differ in what the line dialog offers
// and how it titles the price and the discount.
enum class EklemeYolu {
    Stok,     // the stock list
    Yeniler,  // new products
    Kampanya, // campaign products
};

// Fills the dialog for `urun` as `yol` wants it: the product's texts and VAT rate, the price
// and rates where the path fills them, their captions, and for a sales representative the
// unlocked price (the rate fields shown except on the campaign path).
void EklemeYoluUygula(Tstokayarinti &dialog, EklemeYolu yol, const UrunSatiri &urun,
                      bool satisTemsilcisi);
