/*
 * Fills the line dialog from a product row according to the grid it came from. EklemeYoluUygula
 * copies the texts and VAT rate, unlocks the price for a representative, fills the price and rates
 * where FiyatDolar allows, and then BasliklariYaz sets the captions.
 */
#include "EklemeYolu.h"

#include "Tstokayarinti.h"
#include "UrunSatiri.h"

#include <CurrencyEdit.h>

#include <QLabel>

namespace {

const char *kampanyaliFiyat = "Kampanyalı Fiyat:";

QString Kampanyali(const UrunSatiri &urun) {
    return QString::fromUtf8("Kampanyalı ") + urun.indirimyazi;
}

// The price and rates enter the dialog on every path, except that the stock list leaves
// them at 0 for a product whose campaign mark is neither 0 nor above it.
bool FiyatDolar(EklemeYolu yol, const UrunSatiri &urun) {
    return yol != EklemeYolu::Stok || urun.k >= 0;
}

void BasliklariYaz(Tstokayarinti &d, EklemeYolu yol, const UrunSatiri &urun) {
    switch (yol) {
    case EklemeYolu::Stok:
        // For example, on the stock path with k = -1, neither caption is touched and FiyatDolar
        // kept the price and rates at 0. With k = 0, Label2 keeps its own text.
        if (urun.k > 0) {
            d.Label2->setText(QString::fromUtf8(kampanyaliFiyat));
            d.indirimoran->setText(Kampanyali(urun));
        } else if (urun.k == 0) {
            d.indirimoran->setText(QString::fromUtf8("İndirim: %") + urun.indirimyazi);
        }
        return;
    case EklemeYolu::Yeniler:
        // Here k of 0 or below is treated alike, with the plain price caption and the discount
        // rate.
        d.Label2->setText(urun.k > 0 ? QString::fromUtf8(kampanyaliFiyat)
                                     : QStringLiteral("Fiyat:"));
        d.indirimoran->setText(urun.k > 0 ? Kampanyali(urun)
                                          : QString::fromUtf8("İndirim:  % ") + urun.indirimyazi);
        return;
    case EklemeYolu::Kampanya:
        d.Label2->setText(QString::fromUtf8(kampanyaliFiyat));
        d.indirimoran->setText(Kampanyali(urun));
        return;
    }
}

} // namespace

void EklemeYoluUygula(Tstokayarinti &d, EklemeYolu yol, const UrunSatiri &urun,
                      bool satisTemsilcisi) {
    d.kdvoran = urun.kdv;
    d.barkod->setText(urun.barkod);
    d.adi->setText(urun.adi);
    d.marka->setText(urun.marka);
    d.finishkod->setText(urun.finishkod);
    d.model->setText(urun.model);
    // The argument is false only on the campaign path.
    if (satisTemsilcisi)
        d.FiyatlariAc(yol != EklemeYolu::Kampanya);
    if (FiyatDolar(yol, urun)) {
        d.birimfiyat->setValue(urun.fiyat);
        CurrencyEdit *alanlar[] = {d.edindirim1, d.edindirim2, d.edindirim3, d.edindirim4};
        for (int i = 0; i < 4; ++i)
            alanlar[i]->setValue(urun.oranlar[size_t(i)]);
    }
    BasliklariYaz(d, yol, urun);
}
