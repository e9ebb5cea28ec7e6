/*
 * Turns the four chained rates into display text and into one equivalent rate, skipping any rate
 * of zero or below.
 */
#include "IndirimOranlari.h"

#include "Para.h"

#include <QStringList>

namespace {

// 1050 → "10,5"; 1000 → "10"; 3333 → "33,33".
QString oranYazisi(qint32 oran) {
    QString metin = QString::number(oran / 100);
    const int kesir = oran % 100;
    if (kesir != 0) {
        // The fraction is padded to two digits, then loses one trailing zero: 1050 gives "10,50",
        // then "10,5"; 1005 stays "10,05".
        metin += u',' + QStringLiteral("%1").arg(kesir, 2, 10, QLatin1Char('0'));
        if (metin.endsWith(u'0'))
            metin.chop(1);
    }
    return metin;
}

} // namespace

QString IndirimOranlari::yazi() const {
    QStringList parcalar;
    for (qint32 o : oran) {
        if (o > 0)
            parcalar << oranYazisi(o);
    }
    return parcalar.isEmpty() ? QStringLiteral("0") : parcalar.join(u'+');
}

qint32 IndirimOranlari::birlesik() const {
    // Kept as an exact fraction: rates 1000 and 500 give 9000·9500 over 10000², which scaled by
    // 10000 is 8550, so the result is 1450. A rate above 10000 counts as 10000.
    __int128 kalan = 1; // remaining fraction as kalan / payda
    __int128 payda = 1;
    for (qint32 o : oran) {
        if (o <= 0)
            continue;
        kalan *= 10000 - qMin(o, 10000);
        payda *= 10000;
    }
    return qint32(10000 - Para::bolYuvarla(kalan * 10000, payda));
}
