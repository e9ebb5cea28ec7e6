/*
 * Turns the CariRiskVer answer into a KrediRiski and measures an order against it. Oku reads the
 * first row, treating missing fields as 0. Getir wraps the server call so that any exception
 * yields an all-zero risk, meaning no limit. Asim compares amounts in whole kuruş, and Satir
 * builds the text line from the limit, the headroom and the excess.
 */
#include "KrediRiski.h"

#include "SiparisToplamlari.h"

#include <DataTable.h>
#include <TServerMethods1Client.h>

#include <algorithm>
#include <cmath>

namespace {

double Alan(const DataTable &t, QStringView ad) {
    const int sutun = t.columnIndex(ad);
    // A missing column, an empty table or a null cell all count as 0.
    return sutun < 0 || t.rowCount() == 0 || t.isNull(0, sutun) ? 0.0 : t.real(0, sutun);
}

qint64 Kurus(double tutar) {
    // Rounds to the nearest kuruş, halves away from zero.
    return std::llround(tutar * 100);
}

} // namespace

KrediRiski KrediRiski::Oku(const DataTable &cevap) {
    KrediRiski r;
    r.limit = Alan(cevap, u"LIMIT");
    r.kullanilabilir = Alan(cevap, u"KULLANILABILIR");
    r.vadesiGecmis = Alan(cevap, u"VADESIGECMIS");
    const QStringView dilimAdlari[] = {u"GUN0_30", u"GUN31_60", u"GUN61_90", u"GUN90"};
    // The order of dilimAdlari matches the order of the dilimler buckets.
    for (int i = 0; i < 4; ++i)
        r.dilimler[i] = Alan(cevap, dilimAdlari[i]);
    return r;
}

KrediRiski KrediRiski::Getir(TServerMethods1Client &vekil, int carino) {
    try {
        return Oku(vekil.CariRiskVer(carino));
    } catch (const std::exception &) {
        return {};
    }
}

double KrediRiski::Asim(double toplam) const {
    if (!LimitVar())
        return 0;
    // Comparing in kuruş keeps float noise out. With headroom 500.00, a total of 500.004 gives
    // 50000 - 50000 = 0 excess, while 512.346 gives 51235 - 50000 = 1235, that is 12.35.
    return double(std::max<qint64>(0, Kurus(toplam) - Kurus(kullanilabilir))) / 100;
}

QString KrediRiski::Satir(double toplam) const {
    if (!LimitVar())
        return {};
    QString satir = QString::fromUtf8("Kredi limiti: %1  Kullanılabilir: %2")
                        .arg(SiparisToplamlari::Yaz(limit), SiparisToplamlari::Yaz(kullanilabilir));
    if (const double asim = Asim(toplam); asim > 0)
        satir += QString::fromUtf8("  Limit aşımı: %1").arg(SiparisToplamlari::Yaz(asim));
    return satir;
}
