/*
 * Describes the customer import as a table mapping for TabloAktarimi: the CARI table keyed by
 * CARIKOD, each file column with its database column and its length or range, and a reference from
 * the representative number to the SATICI table. turet then adds a derived search column to each
 * record.
 */
#include "CariAktarimi.h"

#include "AramaMetni.h"

namespace {

// Temsilci No is checked through the temsilci reference, which names the SATICI table and its
// SATICINO column. Vade Günü must be 0 to 3650 and Kredi Limiti is money in kuruş. Only the code
// and the name pass an explicit QVariant as the last argument.
TabloAktarimi::Tanim tanimla() {
    using T = TabloAktarimi;
    const T::Referans temsilci{QStringLiteral("SATICI"), QStringLiteral("SATICINO"),
                               QStringLiteral("SATICINO"), QStringLiteral("representative")};
    return {QStringLiteral("CARI"),
            T::metin(QStringLiteral("Cari Kodu"), QStringLiteral("CARIKOD"), 25, QVariant()),
            {T::metin(QStringLiteral("Cari Adı"), QStringLiteral("CARIADI"), 100, QVariant()),
             T::metin(QStringLiteral("Yetkili"), QStringLiteral("YETKILI"), 60),
             T::metin(QStringLiteral("Adres 1"), QStringLiteral("ADRES1"), 100),
             T::metin(QStringLiteral("Adres 2"), QStringLiteral("ADRES2"), 100),
             T::metin(QStringLiteral("İlçe"), QStringLiteral("ILCE"), 40),
             T::metin(QStringLiteral("İl"), QStringLiteral("IL"), 40),
             T::metin(QStringLiteral("Ülke"), QStringLiteral("ULKE"), 40),
             T::metin(QStringLiteral("Telefon 1"), QStringLiteral("TEL1"), 30),
             T::metin(QStringLiteral("Telefon 2"), QStringLiteral("TEL2"), 30),
             T::metin(QStringLiteral("GSM"), QStringLiteral("GSM"), 30),
             T::metin(QStringLiteral("Faks"), QStringLiteral("FAX1"), 30),
             T::metin(QStringLiteral("E-posta"), QStringLiteral("EMAIL"), 100),
             T::metin(QStringLiteral("Vergi Dairesi"), QStringLiteral("VERGIDAIRESI"), 60),
             T::metin(QStringLiteral("Vergi No"), QStringLiteral("VERGINO"), 20),
             T::referans(QStringLiteral("Temsilci No"), QStringLiteral("SATICINO"), 10, temsilci),
             T::tamsayi(QStringLiteral("Vade Günü"), QStringLiteral("VADE"), 0, 3650, 0),
             T::kurus(QStringLiteral("Kredi Limiti"), QStringLiteral("RISKLIMITI"), 0),
             T::metin(QStringLiteral("Ana Grup"), QStringLiteral("ANAGRUP"), 40),
             T::metin(QStringLiteral("Alt Grup"), QStringLiteral("ALTGRUP"), 40),
             T::metin(QStringLiteral("Özel Kod"), QStringLiteral("OZELKOD"), 25),
             T::metin(QStringLiteral("Fiyat Sınıfı"), QStringLiteral("FIYATSINIFI"), 40),
             T::bayrak(QStringLiteral("Aktif"), QStringLiteral("AKTIF"), 1)},
            true,
            {}};
}

} // namespace

CariAktarimi::CariAktarimi()
    : TabloAktarimi(tanimla()) {}

// ARAMA is rebuilt from code, name, city and district with AramaMetni::adlar for each record, so
// the search text follows those four columns. A column that is missing from the map reads as an
// empty string.
void CariAktarimi::turet(QVariantMap &k) const {
    const auto m = [&](const char *sutun) { return k.value(QLatin1String(sutun)).toString(); };
    k.insert(QStringLiteral("ARAMA"),
             AramaMetni::adlar({m("CARIKOD"), m("CARIADI"), m("IL"), m("ILCE")}));
}
