#pragma once

#include <QString>

class DataTable;
class TServerMethods1Client;

// A customer's credit limit, headroom and overdue amounts by age as CariRiskVer answers them,
// and the credit line that the basket and the order confirmation show under the totals.
struct KrediRiski {
    double limit = 0; // 0: the customer has no limit
    double kullanilabilir = 0;
    double vadesiGecmis = 0;
    // Overdue by days past due: 0-30, 31-60, 61-90, over 90.
    double dilimler[4] = {0, 0, 0, 0};

    // The first row of the answer; an empty one means no limit and nothing overdue.
    static KrediRiski Oku(const DataTable &cevap);
    // Asks the server. A server that does not know the method, or any error of the call, gives
    // an empty answer: the account's health must never keep a dealer from the basket.
    static KrediRiski Getir(TServerMethods1Client &vekil, int carino);

    bool LimitVar() const { return limit > 0; }
    // By how much an order of `toplam` with VAT goes beyond the headroom, to the kuruş; 0 when
    // it fits or there is no limit.
    double Asim(double toplam) const;
    // "Kredi limiti: X  Kullanılabilir: Y", with "  Limit aşımı: Z" when the order goes beyond;
    // empty without a limit.
    QString Satir(double toplam) const;
};
