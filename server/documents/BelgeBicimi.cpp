/*
 * Formats amounts held in kuruş for documents. sayi formats the absolute value with Turkish
 * grouping and puts a minus sign in front, and tutar appends the currency. yaziyla spells out the
 * lira and the kuruş with sayiyla, which splits a number into groups of three digits and names
 * each group with ucBasamak.
 */
#include "BelgeBicimi.h"

#include "FormatFloat.h"

#include <QLocale>
#include <QStringList>

namespace {

const QLocale turkce(QLocale::Turkish, QLocale::Turkey);

// 1 to 999 in words; "yüz", never "bir yüz".
QString ucBasamak(int n) {
    static const char *const birler[] = {"",    "bir",  "iki",  "üç",    "dört",
                                         "beş", "altı", "yedi", "sekiz", "dokuz"};
    static const char *const onlar[] = {"",     "on",     "yirmi",  "otuz",   "kırk",
                                        "elli", "altmış", "yetmiş", "seksen", "doksan"};
    QStringList parcalar;
    if (n >= 100) {
        // The hundreds digit is named only above one, so 100 gives "yüz" and 200 gives "iki yüz".
        if (n / 100 > 1)
            parcalar << QString::fromUtf8(birler[n / 100]);
        parcalar << QStringLiteral("yüz");
    }
    if ((n / 10) % 10)
        parcalar << QString::fromUtf8(onlar[(n / 10) % 10]);
    if (n % 10)
        parcalar << QString::fromUtf8(birler[n % 10]);
    return parcalar.join(u' ');
}

// A whole number in words, "sıfır" for 0; "bin", never "bir bin".
QString sayiyla(qint64 n) {
    if (n == 0)
        return QStringLiteral("sıfır");
    static const char *const basamaklar[] = {"", "bin", "milyon", "milyar", "trilyon"};
    QStringList parcalar;
    // Works from the lowest group upward, prepending each named group and skipping zero groups; 1
    // 000 005 gives "bir milyon beş".
    for (int i = 0; n > 0; ++i, n /= 1000) {
        const int grup = int(n % 1000);
        if (grup == 0)
            continue;
        // A lone 1 in the thousands group drops its number, so 1 234 gives "bin iki yüz otuz
        // dört".
        QString metin = i == 1 && grup == 1 ? QString() : ucBasamak(grup);
        if (i > 0)
            metin = (metin.isEmpty() ? QString() : metin + u' ') + QString::fromUtf8(basamaklar[i]);
        parcalar.prepend(metin);
    }
    return parcalar.join(u' ');
}

} // namespace

QString BelgeBicimi::sayi(Kurus kurus) {
    // The sign is handled outside formatFloat, which receives the absolute lira value, so -123456
    // kuruş gives "-1.234,56".
    const QString mutlak =
        formatFloat(QStringLiteral("#,###,##0.00"), Para::lira(kurus < 0 ? -kurus : kurus), turkce);
    return kurus < 0 ? u'-' + mutlak : mutlak;
}

QString BelgeBicimi::tutar(Kurus kurus) {
    return sayi(kurus) + QStringLiteral(" TL");
}

QString BelgeBicimi::tarih(QDate t) {
    return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString BelgeBicimi::zaman(const QDateTime &z) {
    return z.isValid() ? z.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString();
}

QString BelgeBicimi::yaziyla(Kurus kurus) {
    // 123450 kuruş gives "bin iki yüz otuz dört Türk lirası elli kuruş"; when there are no kuruş,
    // that part is left out.
    const qint64 mutlak = kurus < 0 ? -kurus : kurus;
    QString metin = sayiyla(mutlak / 100) + QStringLiteral(" Türk lirası");
    if (mutlak % 100)
        metin += u' ' + sayiyla(mutlak % 100) + QStringLiteral(" kuruş");
    return metin;
}
