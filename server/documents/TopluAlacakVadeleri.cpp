/*
 * Renders many customers' receivables on one day as a landscape PDF table. Input rows arrive
 * ordered by representative. The loop opens a group header whenever the representative changes and
 * adds each customer's row. It closes the group with a subtotal row when the next row's
 * representative differs or the rows end, while a grand total accumulates alongside.
 */
#include "TopluAlacakVadeleri.h"

#include "BelgeBicimi.h"
#include "BelgeCizici.h"

namespace {

// Builds one table row in column order: two leading text cells, the balance, the five age buckets,
// and the overdue sum from vadesiGecmis().
QStringList tutarlar(const QString &bas1, const QString &bas2, Kurus bakiye,
                     const VadeDilimleri &d) {
    namespace B = BelgeBicimi;
    return {bas1,
            bas2,
            B::sayi(bakiye),
            B::sayi(d.vadesiGelmemis),
            B::sayi(d.gun1_30),
            B::sayi(d.gun31_60),
            B::sayi(d.gun61_90),
            B::sayi(d.gun90Ustu),
            B::sayi(d.vadesiGecmis())};
}

} // namespace

QByteArray TopluAlacakVadeleri::pdf(const Bilgi &b) {
    BelgeCizici belge(b.firma, QStringLiteral("CARİ TOPLU ALACAK VADELERİ"),
                      QPageLayout::Landscape);
    belge.altBaslik(
        QStringLiteral("%1 tarihi itibarıyla · %2").arg(BelgeBicimi::tarih(b.gun), b.kapsam));
    using S = BelgeCizici::Sutun;
    using T = BelgeCizici::SatirTuru;
    const Qt::Alignment sag = Qt::AlignRight;
    const QList<S> sutunlar{
        S{QStringLiteral("Cari Kodu"), 1},           S{QStringLiteral("Cari Adı"), 2.4},
        S{QStringLiteral("Bakiye"), 1.1, sag},       S{QStringLiteral("Vadesi Gelmemiş"), 1.3, sag},
        S{QStringLiteral("1-30 Gün"), 1, sag},       S{QStringLiteral("31-60 Gün"), 1, sag},
        S{QStringLiteral("61-90 Gün"), 1, sag},      S{QStringLiteral("90 Gün Üzeri"), 1, sag},
        S{QStringLiteral("Vadesi Geçmiş"), 1.1, sag}};
    QList<BelgeCizici::Satir> satirlar;
    Kurus grupBakiye = 0, genelBakiye = 0;
    VadeDilimleri grup, genel;
    // Emits a subtotal row and then resets the group sums, so the next representative starts from
    // zero. The empty VadeDilimleri also makes enEskiVade invalid again.
    const auto grubuKapat = [&](const QString &satici) {
        satirlar << BelgeCizici::Satir{
            tutarlar(QString(), satici + QStringLiteral(" toplamı"), grupBakiye, grup), T::Toplam};
        grupBakiye = 0;
        grup = {};
    };
    for (int i = 0; i < b.satirlar.size(); ++i) {
        const Satir &s = b.satirlar.at(i);
        // Groups are found by comparing neighbouring rows, so unsorted input splits a
        // representative: the order A, B, A yields three groups and three subtotals.
        if (i == 0 || b.satirlar.at(i - 1).satici != s.satici)
            satirlar << BelgeCizici::Satir{{QStringLiteral("Satış Temsilcisi: ") + s.satici},
                                           T::Grup};
        satirlar << BelgeCizici::Satir{tutarlar(s.cariKod, s.cariAdi, s.bakiye, s.dilimler)};
        grupBakiye += s.bakiye;
        grup += s.dilimler;
        genelBakiye += s.bakiye;
        genel += s.dilimler;
        if (i + 1 == b.satirlar.size() || b.satirlar.at(i + 1).satici != s.satici)
            grubuKapat(s.satici);
    }
    // The list is empty only when there were no input rows, since every input row adds at least
    // its own row. In that case a note replaces the body and no grand total is printed.
    if (satirlar.isEmpty())
        satirlar << BelgeCizici::Satir{{QStringLiteral("Bakiyesi olan cari yok")}, T::Grup};
    else
        satirlar << BelgeCizici::Satir{
            tutarlar(QString(), QStringLiteral("GENEL TOPLAM"), genelBakiye, genel), T::Toplam};
    belge.tablo(sutunlar, satirlar);
    belge.paragraf(QStringLiteral("Hazırlayan: %1. Tutarlar TL'dir; ödemeler en eski vadeli "
                                  "borçlardan düşülmüştür. Yalnızca bakiyesi olan cariler "
                                  "listelenir.")
                       .arg(b.hazirlayan),
                   true);
    return belge.bitir();
}
