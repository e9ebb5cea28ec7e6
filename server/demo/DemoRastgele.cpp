/*
 * Implements the generator. The constructor fills the four state words by running splitmix64 over
 * the seed. sonraki advances that state, and aralik, olasilik and kesir derive ranges and chances
 * from its output. dal builds a new generator from the stored seed and a tag, not from the current
 * state, so a branch is the same however much its parent has already been used.
 */
#include "DemoRastgele.h"

namespace {

quint64 splitmix64(quint64 &x) {
    quint64 z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

quint64 dondur(quint64 x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

DemoRastgele::DemoRastgele(quint64 tohum)
    : m_tohum(tohum) {
    quint64 x = tohum;
    for (quint64 &d : m_durum)
        d = splitmix64(x);
}

DemoRastgele DemoRastgele::dal(quint64 etiket) const {
    quint64 x = m_tohum ^ (etiket * 0xD1B54A32D192ED03ULL);
    return DemoRastgele(splitmix64(x));
}

quint64 DemoRastgele::sonraki() {
    const quint64 sonuc = dondur(m_durum[1] * 5, 7) * 9;
    const quint64 t = m_durum[1] << 17;
    m_durum[2] ^= m_durum[0];
    m_durum[3] ^= m_durum[1];
    m_durum[1] ^= m_durum[2];
    m_durum[0] ^= m_durum[3];
    m_durum[2] ^= t;
    m_durum[3] = dondur(m_durum[3], 45);
    return sonuc;
}

qint64 DemoRastgele::aralik(qint64 enAz, qint64 enCok) {
    const quint64 genislik = quint64(enCok - enAz) + 1;
    // genislik wraps to 0 only when the range covers all 2^64 values; the raw output is then used
    // as it is, since a modulo by zero is not possible.
    return enAz + qint64(genislik == 0 ? sonraki() : sonraki() % genislik);
}

bool DemoRastgele::olasilik(double oran) {
    return kesir() < oran;
}

double DemoRastgele::kesir() {
    // Keeps the top 53 bits and scales them by 1/2^53, so the result is a multiple of 2^-53 below
    // 1.
    return double(sonraki() >> 11) * (1.0 / 9007199254740992.0);
}
