/*
 * Reads one imported row's cells by column key, through a shared map from key to column position
 * and a value parser, and turns any parse failure into a row error naming the line, the column's
 * heading and the offending value.
 */
#include "AktarimSatiri.h"

#include "AramaMetni.h"

namespace {

// Returned for a column the file lacks or a row too short to reach it, so reads see an empty cell
// instead of failing.
const Hucre bosHucre;

} // namespace

QString SatirHatasi::metin() const {
    QString m = QStringLiteral("line %1").arg(satir);
    if (!sutun.isEmpty())
        m += QStringLiteral(", column \"%1\"").arg(sutun);
    if (!deger.isEmpty())
        m += QStringLiteral(", value \"%1\"").arg(deger.left(60));
    return m + QStringLiteral(": ") + neden;
}

QString AktarimSatiri::baslikAnahtari(const QString &baslik) {
    // Underscores are removed after AramaMetni::sikistir, so headings differing only in
    // underscores share a key.
    QString a = AramaMetni::sikistir(baslik);
    a.remove(u'_');
    return a;
}

bool AktarimSatiri::doluMu(const QString &anahtar) const {
    return !hucre(anahtar).metin.trimmed().isEmpty();
}

const Hucre &AktarimSatiri::hucre(const QString &anahtar) const {
    const auto it = m_sutunlar->constFind(anahtar);
    if (it == m_sutunlar->cend() || it->sira >= m_satir->hucreler.size())
        return bosHucre;
    return m_satir->hucreler.at(it->sira);
}

SatirHatasi AktarimSatiri::hata(const QString &anahtar, const QString &neden) const {
    // For an unknown key value() gives a default column, so the heading and value are empty and
    // metin() leaves them out.
    return {m_satir->no, m_sutunlar->value(anahtar).baslik, hucre(anahtar).metin.trimmed(), neden};
}

template <class F> auto AktarimSatiri::oku(const QString &anahtar, F &&f) const {
    try {
        return f(hucre(anahtar));
    } catch (const DegerHatasi &h) {
        throw hata(anahtar, h.neden);
    }
}

QString AktarimSatiri::metin(const QString &anahtar, int enUzun, bool gerekli) const {
    const QString s = oku(anahtar, [&](const Hucre &h) { return m_cozucu->metin(h, enUzun); });
    // An empty result, a missing column's included, is refused only when gerekli is set; otherwise
    // the empty text is returned.
    if (gerekli && s.isEmpty())
        throw hata(anahtar, QStringLiteral("must not be empty"));
    return s;
}

qint64 AktarimSatiri::tamsayi(const QString &anahtar, qint64 enAz, qint64 enCok) const {
    return oku(anahtar, [&](const Hucre &h) { return m_cozucu->tamsayi(h, enAz, enCok); });
}

qint64 AktarimSatiri::kurus(const QString &anahtar) const {
    return oku(anahtar, [&](const Hucre &h) { return m_cozucu->kurus(h); });
}

int AktarimSatiri::oran(const QString &anahtar) const {
    return oku(anahtar, [&](const Hucre &h) { return m_cozucu->oran(h); });
}

QDate AktarimSatiri::tarih(const QString &anahtar) const {
    return oku(anahtar, [&](const Hucre &h) { return m_cozucu->tarih(h); });
}

bool AktarimSatiri::bayrak(const QString &anahtar) const {
    return oku(anahtar, [&](const Hucre &h) { return m_cozucu->bayrak(h); });
}
