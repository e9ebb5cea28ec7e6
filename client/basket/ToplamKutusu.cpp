/*
 * Lays out the five totals rows and writes figures into them. Each row is built through Satir, and
 * the five results become the labels of ToplamEtiketleri. The constructor marks both halves of the
 * grand-total row for the bold style and right-aligns the values. Yaz formats each total and
 * writes the grand total in the GenelBicim chosen at construction.
 */
#include "ToplamKutusu.h"

#include "SiparisToplamlari.h"

#include <QLabel>

ToplamKutusu::ToplamKutusu(const QString &baslik, GenelBicim genelBicim, QWidget *parent)
    : DegerKutusu(baslik, parent)
    , ToplamEtiketleri{Satir("Toplam:", "aratoplaml"), Satir("İndirim Toplam:", "indiriml"),
                       Satir("Ara Toplam:", "nettutarl"), Satir("Vergi:", "vergil"),
                       Satir("Genel Toplam:", "geneltoplaml")}
    , genelBicim(genelBicim) {
    // Grey figures, the grand total in bold in the firm's blue.
    setStyleSheet(QStringLiteral("QLabel { font-size: 13px; color: #434c58; } "
                                 "QLabel[genel=\"true\"] { font-size: 15px; font-weight: bold; "
                                 "color: #162c56; }"));
    setFixedWidth(287);
    // Labels with a buddy are taken as row captions and the rest as values. A caption is flagged
    // "genel" when its buddy is `geneltoplaml`, and a value when it is `geneltoplaml` itself, so
    // both halves of that row match the bold rule.
    for (QLabel *etiket : findChildren<QLabel *>()) {
        const bool baslik = etiket->buddy() != nullptr;
        etiket->setProperty("genel", (baslik ? etiket->buddy() : etiket) == geneltoplaml);
        if (!baslik)
            etiket->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void ToplamKutusu::Yaz(const SiparisToplamlari &t) {
    aratoplaml->setText(SiparisToplamlari::Yaz(t.toplam));
    indiriml->setText(SiparisToplamlari::Yaz(t.indirim));
    nettutarl->setText(SiparisToplamlari::Yaz(t.araToplam));
    vergil->setText(SiparisToplamlari::Yaz(t.vergi));
    // With IkiTamHane the grand total goes through GenelYaz; the other four always use Yaz.
    geneltoplaml->setText(genelBicim == GenelBicim::IkiTamHane
                              ? SiparisToplamlari::GenelYaz(t.genelToplam)
                              : SiparisToplamlari::Yaz(t.genelToplam));
}
