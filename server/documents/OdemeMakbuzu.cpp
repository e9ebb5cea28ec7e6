/*
 * Renders the receipt of one virtual-POS card payment as a PDF. The receipt's identifiers, the
 * payer, the card, the amount in figures and in words, an optional note and a fixed closing
 * statement are drawn in that order onto one BelgeCizici, and its bitir() gives the bytes.
 */
#include "OdemeMakbuzu.h"

#include "BelgeBicimi.h"
#include "BelgeCizici.h"

QByteArray OdemeMakbuzu::pdf(const Bilgi &b) {
    BelgeCizici belge(b.firma, QStringLiteral("ÖDEME MAKBUZU"));
    belge.altBaslik(QStringLiteral("Sanal POS Kredi Kartı Tahsilatı"));
    // A taksit of 1 or less prints as a single charge, while 3 prints as "3 taksit".
    belge.bilgiKutusu(
        QStringLiteral("Makbuz Bilgileri"),
        {{QStringLiteral("Makbuz No"), QString::number(b.makbuzNo)},
         {QStringLiteral("İşlem Tarihi"), BelgeBicimi::zaman(b.tarih)},
         {QStringLiteral("Tahsilat Evrak No"), b.evrakNo}},
        {{QStringLiteral("İşlem No"), b.islemNo},
         {QStringLiteral("Onay Kodu"), b.onayKodu},
         {QStringLiteral("Taksit"),
          b.taksit > 1 ? QStringLiteral("%1 taksit").arg(b.taksit) : QStringLiteral("Tek çekim")}});
    belge.bilgiKutusu(QStringLiteral("Ödeyen"), {{QStringLiteral("Cari Kodu"), b.cariKod},
                                                 {QStringLiteral("Cari Adı"), b.cariAdi},
                                                 {QStringLiteral("Adres"), b.adres},
                                                 {QStringLiteral("Vergi Dairesi / No"), b.vergi}});
    // kartNo is printed unchanged, so any masking the closing text speaks of has to be done before
    // the value reaches here.
    belge.bilgiKutusu(QStringLiteral("Kart Bilgileri"),
                      {{QStringLiteral("Kart Sahibi"), b.kartSahibi},
                       {QStringLiteral("Kart Numarası"), b.kartNo}},
                      {{QStringLiteral("Banka"), b.banka},
                       {QStringLiteral("Para Birimi"), QStringLiteral("TL")}});
    // The amount appears twice: formatted, and spelled out by yaziyla after "Yalnız" with a
    // closing full stop.
    belge.buyukTutar(QStringLiteral("Tahsil Edilen Tutar"), BelgeBicimi::tutar(b.tutar),
                     QStringLiteral("Yalnız ") + BelgeBicimi::yaziyla(b.tutar) + u'.');
    // An empty note adds no paragraph at all.
    if (!b.aciklama.isEmpty())
        belge.paragraf(QStringLiteral("Açıklama: ") + b.aciklama);
    belge.paragraf(QStringLiteral("Bu makbuz, yukarıda bilgileri yazılı kredi kartı ile sanal POS "
                                  "üzerinden yapılan ödemenin cari hesabınıza alacak olarak "
                                  "işlendiğini gösterir. Kart numarasının yalnızca ilk ve son "
                                  "hanelerine yer verilmiştir."),
                   true);
    return belge.bitir();
}
