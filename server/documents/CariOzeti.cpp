/*
 * Renders one customer's summary on a day as a PDF. A single BelgeCizici is fed, in order, a
 * subtitle, the customer's card, an account-state table, an aging table, the latest movements and
 * the closing totals, and bitir() returns the finished bytes. The balance is borc minus alacak,
 * and yonlu() prints every balance as an unsigned amount marked with the side it falls on.
 */
#include "CariOzeti.h"

#include "BelgeBicimi.h"
#include "BelgeCizici.h"

namespace {

// The balance with its side: the customer owes (B) or is owed (A).
QString yonlu(Kurus bakiye) {
    // Zero takes no side mark, so an even account prints as a bare amount.
    if (bakiye == 0)
        return BelgeBicimi::tutar(0);
    // The sign becomes the mark: 1500 prints as the amount 1500 with " (B)", and -1500 prints as
    // the same amount with " (A)".
    return BelgeBicimi::tutar(bakiye < 0 ? -bakiye : bakiye)
           + (bakiye > 0 ? QStringLiteral(" (B)") : QStringLiteral(" (A)"));
}

} // namespace

QByteArray CariOzeti::pdf(const Bilgi &b) {
    namespace B = BelgeBicimi;
    BelgeCizici belge(b.firma, QStringLiteral("CARİ ÖZETİ"));
    belge.altBaslik(QStringLiteral("%1 tarihi itibarıyla").arg(B::tarih(b.gun)));
    belge.bilgiKutusu(QStringLiteral("Cari Bilgileri"),
                      {{QStringLiteral("Cari Kodu"), b.cariKod},
                       {QStringLiteral("Cari Adı"), b.cariAdi},
                       {QStringLiteral("Adres"), b.adres},
                       {QStringLiteral("Telefon"), b.telefon}},
                      {{QStringLiteral("Vergi Dairesi / No"), b.vergi},
                       {QStringLiteral("Satış Temsilcisi"), b.satici},
                       {QStringLiteral("Vade"), QStringLiteral("%1 gün").arg(b.vadeGun)},
                       {QStringLiteral("Risk Limiti"), B::tutar(b.riskLimiti)}});
    // Positive means the customer owes: borc 10000 and alacak 2500 give 7500, shown with (B).
    const Kurus bakiye = b.borc - b.alacak;
    belge.bolumBasligi(QStringLiteral("Hesap Durumu"));
    using S = BelgeCizici::Sutun;
    const Qt::Alignment sag = Qt::AlignRight;
    // Remaining risk is the limit minus the balance minus open orders: limit 20000, balance 7500
    // and open orders 3000 give 9500, and the result may go negative. A limit of 0 or less prints
    // "-" instead.
    belge.tablo(
        {S{QStringLiteral("Toplam Borç"), 1, sag}, S{QStringLiteral("Toplam Alacak"), 1, sag},
         S{QStringLiteral("Bakiye"), 1.2, sag}, S{QStringLiteral("Vadesi Geçmiş"), 1, sag},
         S{QStringLiteral("Açık Sipariş"), 1.1, sag}, S{QStringLiteral("Kalan Risk"), 1, sag}},
        {{{B::tutar(b.borc), B::tutar(b.alacak), yonlu(bakiye), B::tutar(b.dilimler.vadesiGecmis()),
           B::tutar(b.acikSiparis),
           b.riskLimiti > 0 ? B::tutar(b.riskLimiti - bakiye - b.acikSiparis)
                            : QStringLiteral("-")}}});
    belge.bolumBasligi(QStringLiteral("Vade Dağılımı"));
    const VadeDilimleri &d = b.dilimler;
    belge.tablo({S{QStringLiteral("Vadesi Gelmemiş"), 1, sag},
                 S{QStringLiteral("1-30 Gün"), 1, sag}, S{QStringLiteral("31-60 Gün"), 1, sag},
                 S{QStringLiteral("61-90 Gün"), 1, sag}, S{QStringLiteral("90 Gün Üzeri"), 1, sag}},
                {{{B::tutar(d.vadesiGelmemis), B::tutar(d.gun1_30), B::tutar(d.gun31_60),
                   B::tutar(d.gun61_90), B::tutar(d.gun90Ustu)}}});
    belge.bolumBasligi(QStringLiteral("Son Hesap Hareketleri"));
    QList<BelgeCizici::Satir> satirlar;
    // Each movement fills seven cells in column order, and a zero debit or credit is left blank
    // rather than printed as 0.
    for (const Hareket &h : b.sonHareketler)
        satirlar << BelgeCizici::Satir{{B::tarih(h.tarih), h.tur, h.evrak, B::tarih(h.vade),
                                        h.borc ? B::sayi(h.borc) : QString(),
                                        h.alacak ? B::sayi(h.alacak) : QString(), yonlu(h.bakiye)}};
    // With no movements, a single group row says so, so the table is never drawn without rows.
    if (satirlar.isEmpty())
        satirlar << BelgeCizici::Satir{{QStringLiteral("Hareket yok")},
                                       BelgeCizici::SatirTuru::Grup};
    belge.tablo({S{QStringLiteral("Tarih"), 0.9}, S{QStringLiteral("Tür"), 1.3},
                 S{QStringLiteral("Evrak No"), 1.2}, S{QStringLiteral("Vade"), 0.9},
                 S{QStringLiteral("Borç"), 1, sag}, S{QStringLiteral("Alacak"), 1, sag},
                 S{QStringLiteral("Bakiye"), 1.3, sag}},
                satirlar);
    // The totals repeat the account-state figures under the movements, with the balance marked by
    // side in the same way.
    belge.toplamlar({{QStringLiteral("Toplam Borç"), B::tutar(b.borc)},
                     {QStringLiteral("Toplam Alacak"), B::tutar(b.alacak)},
                     {QStringLiteral("Bakiye"), yonlu(bakiye)}});
    belge.paragraf(QStringLiteral("Hazırlayan: %1. (B) borç, (A) alacak bakiyesini gösterir. Açık "
                                  "sipariş, teslim edilmemiş sipariş bakiyelerinin KDV dahil "
                                  "tutarıdır. Vade dağılımında ödemeler en eski vadeli "
                                  "borçlardan düşülmüştür.")
                       .arg(b.hazirlayan),
                   true);
    return belge.bitir();
}
