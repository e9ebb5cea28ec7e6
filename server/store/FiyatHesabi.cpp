/*
 * Computes one line's amounts in integer kuruş, using 128-bit intermediates for the product of all
 * the discount factors.
 */
#include "FiyatHesabi.h"

#include <QtGlobal>

SatirTutari FiyatHesabi::satir(Kurus birimFiyat, qint64 miktar, const IndirimOranlari &oranlar,
                               int kdvYuzde) {
    SatirTutari s;
    s.tutar = birimFiyat * miktar;
    __int128 pay = s.tutar;
    __int128 payda = 1;
    for (qint32 oran : oranlar.oran) {
        if (oran <= 0)
            continue;
        // Rates are in hundredths of a percent: a gross of 30000 with rates 1000 and 500 gives
        // 30000×9000×9500 / 10^8 = 25650 net.
        pay *= 10000 - qMin(oran, 10000);
        payda *= 10000;
    }
    s.netTutar = Para::bolYuvarla(pay, payda);
    s.indirimTutar = s.tutar - s.netTutar;
    s.vergiTutari = Para::bolYuvarla(__int128(s.netTutar) * kdvYuzde, 100);
    s.kdvDahilTutar = s.netTutar + s.vergiTutari;
    s.netBirimFiyat = miktar > 0 ? Para::bolYuvarla(s.netTutar, miktar) : 0;
    s.kdvDahilBirimFiyat = Para::bolYuvarla(__int128(s.netBirimFiyat) * (100 + kdvYuzde), 100);
    return s;
}
