/*
 * Reads the opening advertisement count and the tab badge counts from the server, turns each badge
 * row into five "count=title" captions, and writes them onto the pages. Reading and writing are
 * split, so the read can run on a pool thread while the writes go through `ArayuzdeCalistir`.
 * Pages held by `QPointer` that no longer exist are skipped.
 */
#include "SekmeSayaclari.h"

#include "ArkaPlan.h"
#include "SekmeSayfasi.h"

#include <DataTable.h>
#include <SunucuCagir.h>

#include <QLocale>

namespace {

constexpr int BalonSutunlari = 5;

// The shortest form of a number, without thousands separators, with the locale's decimal
// separator: 3, 2,5, 1250.
QString GenelSayi(double sayi) {
    QLocale yerel;
    yerel.setNumberOptions(QLocale::OmitGroupSeparator);
    // `'g'` with precision 15 drops trailing zeros: 2.5 gives "2,5" in a Turkish locale, and
    // 1250.0 gives "1250".
    return yerel.toString(sayi, 'g', 15);
}

void Yaz(const QPointer<SekmeSayfasi> &sayfa, const QString &yazi) {
    if (sayfa)
        sayfa->BaslikYaz(yazi);
}

} // namespace

namespace SekmeSayaclari {

int AcilisReklamAdetAl(const Connection &bagc) {
    int adet = 0;
    try {
        if (!KopyaIleCagir(bagc, 1,
                           [&](TServerMethods1Client &vekil) { adet = vekil.AcilisReklamAdet(); }))
            return 0;
    } catch (const std::exception &) {
        // A standard exception from the call counts as no advertisements, just like a failed
        // connection.
        return 0;
    }
    return adet;
}

std::optional<QList<QStringList>> BalonlariOku(const Connection &bagc, const TSonucBilgisi &bilgi) {
    DataTable balonlar;
    if (!KopyaIleCagir(bagc, 1,
                       [&](TServerMethods1Client &vekil) { balonlar = vekil.BalonGetir(bilgi); }))
        return std::nullopt;
    QList<QStringList> satirlar;
    for (int satir = 0; satir < balonlar.rowCount(); ++satir) {
        const QStringList yazilar = BalonYazilari(balonlar, satir);
        // The column count belongs to the whole table, so a table with fewer than five columns
        // keeps no rows at all.
        if (!yazilar.isEmpty())
            satirlar.append(yazilar);
    }
    return satirlar;
}

void BalonlariYaz(const BalonSayfalari &sayfalar, const QList<QStringList> &satirlar) {
    // Every kept list has the five entries `BalonYazilari` builds; with several rows, each one
    // overwrites the captions of the row before.
    for (const QStringList &yazilar : satirlar) {
        Yaz(sayfalar.ssepet, yazilar.at(0));
        Yaz(sayfalar.syeniler, yazilar.at(1));
        Yaz(sayfalar.skampanyali, yazilar.at(2));
        Yaz(sayfalar.sTabSheetduyuru, yazilar.at(3));
        Yaz(sayfalar.sTabbakiyeler, yazilar.at(4));
    }
}

void BalonYaz(const Connection &bagc, const TSonucBilgisi &bilgi, const BalonSayfalari &sayfalar) {
    const std::optional<QList<QStringList>> satirlar = BalonlariOku(bagc, bilgi);
    if (satirlar)
        ArayuzdeCalistir([&] { BalonlariYaz(sayfalar, *satirlar); });
}

QStringList BalonYazilari(const DataTable &balonlar, int satir) {
    if (balonlar.columnCount() < BalonSutunlari)
        return {};
    return {GenelSayi(balonlar.real(satir, 0)) + QStringLiteral("=Sepet"),
            QString::number(balonlar.integer(satir, 1)) + QStringLiteral("=Yeni Stoklar"),
            QString::number(balonlar.integer(satir, 2)) + QString::fromUtf8("=Kampanyalı"),
            QString::number(balonlar.integer(satir, 3)) + QStringLiteral("=Duyurular"),
            GenelSayi(balonlar.real(satir, 4)) + QStringLiteral("=Bakiyeler")};
}

} // namespace SekmeSayaclari
