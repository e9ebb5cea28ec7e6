/*
 * Builds the monthly sales and payments table of customers, grouped by sales representative, as a
 * PDF. A representative heading is added whenever satici differs from the previous customer's, so
 * customers of one representative share a heading only if they come one after another. Each
 * customer gets a name row, an opening balance row, one row per month and a bold total. All rows
 * are assembled before BelgeCizici::tablo draws them, and the sums over all customers go into the
 * totals box under the table.
 */
#include "CariAlisSatisTablosu.h"

#include "BelgeBicimi.h"
#include "BelgeCizici.h"

#include <QLocale>

namespace {

// Sums of the four money columns, used for a single month, for one customer and for the whole
// report.
struct Toplam {
    Kurus satis = 0, iade = 0, tahsilat = 0, tediye = 0;

    void ekle(const CariAlisSatisTablosu::Ay &a) {
        satis += a.satis;
        iade += a.iade;
        tahsilat += a.tahsilat;
        tediye += a.tediye;
    }
};

// Net sales is derived as sales minus returns, and the balance cell arrives already formatted,
// empty when there is none.
QStringList hucreler(const QString &ad, const Toplam &t, const QString &bakiye) {
    namespace B = BelgeBicimi;
    return {ad,
            B::sayi(t.satis),
            B::sayi(t.iade),
            B::sayi(t.satis - t.iade),
            B::sayi(t.tahsilat),
            B::sayi(t.tediye),
            bakiye};
}

} // namespace

QByteArray CariAlisSatisTablosu::pdf(const Bilgi &b) {
    namespace B = BelgeBicimi;
    using S = BelgeCizici::Sutun;
    using T = BelgeCizici::SatirTuru;
    BelgeCizici belge(b.firma, QStringLiteral("CARİ ALIŞ SATIŞ TABLOSU (SATICILI)"));
    belge.altBaslik(
        QStringLiteral("%1 - %2 · %3").arg(B::tarih(b.baslangic), B::tarih(b.bitis), b.kapsam));
    const Qt::Alignment sag = Qt::AlignRight;
    const QList<S> sutunlar{
        S{QStringLiteral("Ay"), 1.3},          S{QStringLiteral("Satış"), 1, sag},
        S{QStringLiteral("İade"), 1, sag},     S{QStringLiteral("Net Satış"), 1, sag},
        S{QStringLiteral("Tahsilat"), 1, sag}, S{QStringLiteral("Tediye"), 1, sag},
        S{QStringLiteral("Bakiye"), 1.1, sag}};
    const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    QList<BelgeCizici::Satir> satirlar;
    Toplam genel;
    for (int i = 0; i < b.cariler.size(); ++i) {
        const Cari &c = b.cariler.at(i);
        if (i == 0 || b.cariler.at(i - 1).satici != c.satici)
            satirlar << BelgeCizici::Satir{{QStringLiteral("Satış Temsilcisi: ") + c.satici},
                                           T::Grup};
        satirlar << BelgeCizici::Satir{{c.cariKod + QStringLiteral("  ") + c.cariAdi}, T::Grup};
        // The first month's balance starts from here, not from zero.
        satirlar << BelgeCizici::Satir{{QStringLiteral("Devir"), QString(), QString(), QString(),
                                        QString(), QString(), B::sayi(c.devir)}};
        Toplam cari;
        // Each month row shows only that month's figures while cari keeps adding them up; months
        // of 100 and 50 in sales give a customer total of 150.
        for (const Ay &a : c.aylar) {
            Toplam ay;
            ay.ekle(a);
            cari.ekle(a);
            satirlar << BelgeCizici::Satir{hucreler(
                turkce.toString(a.ay, QStringLiteral("MMMM yyyy")), ay, B::sayi(a.bakiye))};
        }
        // Customer sums feed the grand total, which appears only in the totals box.
        genel.satis += cari.satis;
        genel.iade += cari.iade;
        genel.tahsilat += cari.tahsilat;
        genel.tediye += cari.tediye;
        // The customer's balance is the last month's closing balance; with no months the cell
        // stays empty.
        satirlar << BelgeCizici::Satir{
            hucreler(QStringLiteral("Cari toplamı"), cari,
                     c.aylar.isEmpty() ? QString() : B::sayi(c.aylar.last().bakiye)),
            T::Toplam};
    }
    // When there are no customers at all, the table still shows one row saying that nothing moved
    // in the period.
    if (satirlar.isEmpty())
        satirlar << BelgeCizici::Satir{{QStringLiteral("Bu dönemde hareket yok")}, T::Grup};
    belge.tablo(sutunlar, satirlar);
    // Net sales comes last because toplamlar emphasises the last entry.
    belge.toplamlar({{QStringLiteral("Satış"), B::tutar(genel.satis)},
                     {QStringLiteral("İade"), B::tutar(genel.iade)},
                     {QStringLiteral("Tahsilat"), B::tutar(genel.tahsilat)},
                     {QStringLiteral("Tediye"), B::tutar(genel.tediye)},
                     {QStringLiteral("Net Satış"), B::tutar(genel.satis - genel.iade)}});
    belge.paragraf(QStringLiteral("Hazırlayan: %1. Satış ve iade tutarları KDV dahildir; bakiye, "
                                  "ay sonundaki cari hesap bakiyesidir (eksi: alacak bakiyesi).")
                       .arg(b.hazirlayan),
                   true);
    return belge.bitir();
}
