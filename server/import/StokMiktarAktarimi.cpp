/*
 * Updates only the quantities and status of existing STOK rows, keyed by BARKOD. Because
 * yeniOlabilir is false, a part code not already stored makes the row fail with "not known"
 * instead of creating an item.
 */
#include "StokMiktarAktarimi.h"

namespace {

constexpr qint64 EnCokMiktar = 1000000000;

TabloAktarimi::Tanim tanimla() {
    using T = TabloAktarimi;
    return {
        QStringLiteral("STOK"),
        T::metin(QStringLiteral("Parça Kodu"), QStringLiteral("BARKOD"), 40, QVariant()),
        {T::tamsayi(QStringLiteral("Kalan"), QStringLiteral("KALAN"), -EnCokMiktar, EnCokMiktar, 0),
         T::tamsayi(QStringLiteral("Verilen Sipariş"), QStringLiteral("VERILENSIPARIS"), 0,
                    EnCokMiktar, 0),
         T::tamsayi(QStringLiteral("Durum"), QStringLiteral("DURUM"), 0, 5, 1)},
        false,
        {}};
}

} // namespace

StokMiktarAktarimi::StokMiktarAktarimi()
    : TabloAktarimi(tanimla()) {}
