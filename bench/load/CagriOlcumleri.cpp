/*
 * Collects per-method call times and error counts, plus error causes keyed as "method: cause",
 * each in an ordered map. Each dealer fills its own instance with basarili and basarisiz, and ekle
 * merges them. The totals, percentiles and yaz's table are then computed from the merged maps.
 */
#include "CagriOlcumleri.h"

#include "Yuzdelik.h"

#include <algorithm>

void CagriOlcumleri::basarili(const QString &metot, double ms) {
    m_metotlar[metot].sureler.push_back(ms);
}

void CagriOlcumleri::basarisiz(const QString &metot, const QString &neden) {
    // The cause key includes the method, so the same text under two methods is counted as two
    // causes.
    ++m_metotlar[metot].hata;
    ++m_nedenler[metot + QStringLiteral(": ") + neden];
}

void CagriOlcumleri::ekle(const CagriOlcumleri &diger) {
    for (const auto &[ad, m] : diger.m_metotlar) {
        Metot &bu = m_metotlar[ad];
        bu.sureler.insert(bu.sureler.end(), m.sureler.begin(), m.sureler.end());
        bu.hata += m.hata;
    }
    for (const auto &[neden, sayi] : diger.m_nedenler)
        m_nedenler[neden] += sayi;
}

long long CagriOlcumleri::cagriSayisi() const {
    long long n = 0;
    for (const auto &[ad, m] : m_metotlar)
        n += (long long)m.sureler.size() + m.hata;
    return n;
}

long long CagriOlcumleri::hataSayisi() const {
    long long n = 0;
    for (const auto &[ad, m] : m_metotlar)
        n += m.hata;
    return n;
}

double CagriOlcumleri::yuzdelik(const QString &metot, double p) const {
    const auto yer = m_metotlar.find(metot);
    // An unknown method gives 0 rather than an entry created by lookup.
    return yer == m_metotlar.end() ? 0 : ::yuzdelik(yer->second.sureler, p);
}

void CagriOlcumleri::yaz(std::FILE *cikti, double saniye) const {
    std::fprintf(cikti, "%-20s %9s %8s %8s %8s %8s %7s\n", "method", "calls", "per s", "p50 ms",
                 "p95 ms", "p99 ms", "errors");
    for (const auto &[ad, m] : m_metotlar) {
        const long long n = (long long)m.sureler.size() + m.hata;
        std::fprintf(cikti, "%-20s %9lld %8.1f %8.1f %8.1f %8.1f %7lld\n", qPrintable(ad), n,
                     double(n) / saniye, ::yuzdelik(m.sureler, 0.50), ::yuzdelik(m.sureler, 0.95),
                     ::yuzdelik(m.sureler, 0.99), m.hata);
    }
    std::vector<std::pair<long long, QString>> nedenler;
    for (const auto &[neden, sayi] : m_nedenler)
        nedenler.emplace_back(sayi, neden);
    // Sorting through reverse iterators leaves the list in descending order of count; equal counts
    // fall in descending order of text.
    std::sort(nedenler.rbegin(), nedenler.rend());
    for (const auto &[sayi, neden] : nedenler)
        std::fprintf(cikti, "  error x%lld  %s\n", sayi, qPrintable(neden.left(200)));
}
