#pragma once

#include "IndirimOranlari.h"
#include "SatirTutari.h"

// The one place where prices become amounts: the stock list's net and VAT-inclusive prices,
// the basket's line amounts and the order lines all come from satir().
//
// Rules: gross = price × quantity; each rate above 0 is taken off what the previous ones
// left, without rounding in between (a rate above 100 % counts as 100 %); the net amount is
// rounded half away from zero to the kuruş; the discount is gross − net, so the discount
// and net totals of a document add up to its gross total; the VAT is the line's rate on its
// net amount, rounded once per line as on an invoice. The arithmetic is exact (integers),
// so the same inputs give the same kuruş on every machine and back end.
class FiyatHesabi {
public:
    static SatirTutari satir(Kurus birimFiyat, qint64 miktar, const IndirimOranlari &oranlar,
                             int kdvYuzde);
};
