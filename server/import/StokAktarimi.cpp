/*
 * Imports items into the STOK table, keyed by part code (BARKOD), through the generic
 * TabloAktarimi upsert. tanimla gives the base class its table, fields and defaults. turet
 * recomputes the two search columns on every merged row, so they stay in step with the stored and
 * imported names and codes. Because the base class also calls turet when it works out its column
 * list, those search columns are written on every insert and update.
 */
#include "StokAktarimi.h"

#include "AramaMetni.h"

#include <QDate>

namespace {

// BARKOD, ADI and Liste Fiyatı have an invalid default, so a new row must give them. Other text
// fields default to an empty string, and Birim defaults to "ADET". KDV is limited to 0..100 with
// default 20, and Durum to 0..5 with default 1. EKLENMETARIHI is set only on insert. Its
// QDate::currentDate() is taken when tanimla runs, at construction, not for each row.
TabloAktarimi::Tanim tanimla() {
    using T = TabloAktarimi;
    return {QStringLiteral("STOK"),
            T::metin(QStringLiteral("Parça Kodu"), QStringLiteral("BARKOD"), 40, QVariant()),
            {T::metin(QStringLiteral("Adı"), QStringLiteral("ADI"), 150, QVariant()),
             T::metin(QStringLiteral("Diğer Adı"), QStringLiteral("DIGERADI"), 150),
             T::metin(QStringLiteral("OEM No"), QStringLiteral("OEMNO"), 40),
             T::metin(QStringLiteral("OEM 1"), QStringLiteral("OEM1"), 40),
             T::metin(QStringLiteral("OEM 2"), QStringLiteral("OEM2"), 40),
             T::metin(QStringLiteral("OEM 3"), QStringLiteral("OEM3"), 40),
             T::metin(QStringLiteral("OEM 4"), QStringLiteral("OEM4"), 40),
             T::metin(QStringLiteral("Üretici Kodu"), QStringLiteral("URETICIKODU"), 40),
             T::metin(QStringLiteral("Finish Kodu"), QStringLiteral("FINISHKOD"), 40),
             T::metin(QStringLiteral("Marka"), QStringLiteral("MARKA"), 40),
             T::metin(QStringLiteral("Model"), QStringLiteral("MODEL"), 100),
             T::metin(QStringLiteral("Ana Grup"), QStringLiteral("ANAGRUP"), 40),
             T::metin(QStringLiteral("Özel Kod"), QStringLiteral("OZELKOD"), 25),
             T::metin(QStringLiteral("Birim"), QStringLiteral("BIRIM"), 10, QStringLiteral("ADET")),
             T::tamsayi(QStringLiteral("KDV"), QStringLiteral("KDV"), 0, 100, 20),
             T::kurus(QStringLiteral("Liste Fiyatı"), QStringLiteral("LISTEFIYAT1"), QVariant()),
             T::tamsayi(QStringLiteral("Durum"), QStringLiteral("DURUM"), 0, 5, 1),
             T::bayrak(QStringLiteral("Yeni"), QStringLiteral("YENI"), 0),
             T::bayrak(QStringLiteral("Aktif"), QStringLiteral("AKTIF"), 1)},
            true,
            {{QStringLiteral("EKLENMETARIHI"), QDate::currentDate()}}};
}

} // namespace

StokAktarimi::StokAktarimi()
    : TabloAktarimi(tanimla()) {}

// The base class calls this on the merged row with the key column put in, and once on an empty map
// to learn the column names. Both keys must therefore be inserted whatever the input holds.
void StokAktarimi::turet(QVariantMap &k) const {
    // A missing column, or a NULL stored value, gives an empty string here.
    const auto m = [&](const char *sutun) { return k.value(QLatin1String(sutun)).toString(); };
    k.insert(QStringLiteral("ARAMA_METIN"), AramaMetni::adlar({m("ADI"), m("DIGERADI")}));
    k.insert(QStringLiteral("ARAMA_KOD"),
             AramaMetni::kodlar({m("BARKOD"), m("OEMNO"), m("OEM1"), m("OEM2"), m("OEM3"),
                                 m("OEM4"), m("URETICIKODU"), m("FINISHKOD")}));
}
