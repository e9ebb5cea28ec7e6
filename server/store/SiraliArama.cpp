#include "SiraliArama.h"

#include "ListeSorgusu.h"

#include <algorithm>

namespace {

// A page holds the rows still wanted and one more, which tells whether there are more; each
// further page of the same statement is twice as large.
constexpr int EnKucukSayfa = 32;

} // namespace

SiraliArama::SiraliArama(const QSqlDatabase &db, const AramaSirasi &sira, QList<Aday> adaylar)
    : m_db(db)
    , m_sira(sira)
    , m_adaylar(std::move(adaylar))
    , m_okunan(m_adaylar.size()) {}

int SiraliArama::adayi(AramaSirasi::Derece derece) const {
    for (int i = 0; i < m_adaylar.size(); ++i) {
        if (m_adaylar.at(i).dereceler.contains(derece))
            return i;
    }
    return -1;
}

void SiraliArama::sayfaOku(int aday, int boyut) {
    const Aday &a = m_adaylar.at(aday);
    Okunan &okunan = m_okunan[aday];
    ListeSorgusu s(m_db, a.sql, QVariantList(a.degerler) << okunan.son << boyut, a.planlama);
    int satir = 0;
    while (s.sonraki()) {
        ++satir;
        okunan.son = s.tamsayi(0);
        m_bulunan.insert(
            okunan.son,
            m_sira.derece(
                {s.utf8(1), s.utf8(2), {s.utf8(3), s.utf8(4), s.utf8(5), s.utf8(6), s.utf8(7)}}));
        m_surumler.insert(okunan.son, {s.tamsayi(8), s.tamsayi(9)});
    }
    okunan.bitti = satir < boyut;
}

QList<qint64> SiraliArama::kesinler(int aday, AramaSirasi::Derece derece) const {
    const Okunan &okunan = m_okunan.at(aday);
    QList<qint64> sonuc;
    for (auto i = m_bulunan.cbegin(); i != m_bulunan.cend(); ++i) {
        if (!okunan.bitti && i.key() > okunan.son)
            break;
        if (i.value() == derece)
            sonuc << i.key();
    }
    return sonuc;
}

SiraliArama::Secim SiraliArama::sec(int limit) {
    // The statement of every match is read first, one row past the limit: a text with no more
    // matches than that is answered by it alone, ranked as read; one with more is cut, and its
    // rows are ranked rank by rank.
    const int hepsi = adayi(AramaSirasi::EnKotu);
    if (hepsi < 0)
        return {};
    sayfaOku(hepsi, limit + 1);
    Secim secim;
    if (m_okunan.at(hepsi).bitti) {
        QList<std::pair<AramaSirasi::Derece, qint64>> sirali;
        for (auto i = m_bulunan.cbegin(); i != m_bulunan.cend(); ++i)
            sirali.append({i.value(), i.key()});
        std::sort(sirali.begin(), sirali.end());
        for (const auto &[derece, stokno] : sirali)
            secim.stokNolari << stokno;
        secim.surumler = m_surumler;
        return secim;
    }
    secim.kesik = true;
    for (int d = AramaSirasi::EnIyi; d <= AramaSirasi::EnKotu; ++d) {
        const auto derece = AramaSirasi::Derece(d);
        const int aday = adayi(derece);
        const qsizetype istenen = limit - secim.stokNolari.size();
        if (aday < 0 || istenen <= 0)
            continue;
        Okunan &okunan = m_okunan[aday];
        okunan.son = std::max(okunan.son, m_okunan.at(hepsi).son);
        QList<qint64> kesin = kesinler(aday, derece);
        int boyut = std::max(EnKucukSayfa, int(istenen - kesin.size()) + 1);
        while (kesin.size() < istenen && !okunan.bitti) {
            sayfaOku(aday, boyut);
            boyut *= 2;
            kesin = kesinler(aday, derece);
        }
        secim.stokNolari << kesin.first(std::min(kesin.size(), istenen));
    }
    secim.surumler = m_surumler;
    return secim;
}
