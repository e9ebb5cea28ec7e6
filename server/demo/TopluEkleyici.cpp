/*
 * Collects row values in one flat list and writes them with multi-row INSERTs of ? placeholders.
 * Whenever paket rows have piled up, the statement for that size is prepared on first use and
 * reused after that. bitir writes what remains with a statement sized to it.
 */
#include "TopluEkleyici.h"

TopluEkleyici::TopluEkleyici(const QSqlDatabase &db, const QString &tablo,
                             const QStringList &sutunlar, int paket)
    : m_db(db)
    , m_tablo(tablo)
    , m_sutunlar(sutunlar)
    , m_paket(paket) {
    m_bekleyen.reserve(m_paket * m_sutunlar.size());
}

TopluEkleyici::~TopluEkleyici() = default;

void TopluEkleyici::ekle(const QVariantList &satir) {
    Q_ASSERT(satir.size() == m_sutunlar.size());
    m_bekleyen += satir;
    ++m_sayi;
    // With 5 columns and paket 100, the 100th row brings the list to 500 values and triggers a
    // write.
    if (m_bekleyen.size() < m_paket * m_sutunlar.size())
        return;
    if (!m_tamPaket)
        m_tamPaket = std::make_unique<Sorgu>(m_db, ifade(m_paket));
    yaz(*m_tamPaket);
}

void TopluEkleyici::bitir() {
    if (m_bekleyen.isEmpty())
        return;
    // The remainder holds fewer than paket rows, so it gets its own one-time statement; 250 rows
    // with paket 100 leave 50 here.
    Sorgu kalan(m_db, ifade(int(m_bekleyen.size() / m_sutunlar.size())));
    yaz(kalan);
}

QString TopluEkleyici::ifade(int satirSayisi) const {
    const QString tekSatir =
        u'(' + QStringList(m_sutunlar.size(), QStringLiteral("?")).join(u',') + u')';
    return QStringLiteral("INSERT INTO ") + m_tablo + QStringLiteral(" (")
           + m_sutunlar.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ")
           + QStringList(satirSayisi, tekSatir).join(u',');
}

void TopluEkleyici::yaz(Sorgu &sorgu) {
    // Values are bound in flat order, row after row, matching the placeholder order ifade
    // produces.
    for (const QVariant &deger : std::as_const(m_bekleyen))
        sorgu.bagla(deger);
    sorgu.calistir();
    m_bekleyen.clear();
}

void TopluEkleyici::hepsiniYaz(const QSqlDatabase &db, const QString &tablo,
                               const QStringList &sutunlar, const QList<QVariantList> &satirlar) {
    TopluEkleyici ekleyici(db, tablo, sutunlar);
    for (const QVariantList &satir : satirlar)
        ekleyici.ekle(satir);
    ekleyici.bitir();
}
