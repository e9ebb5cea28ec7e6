#pragma once

#include <QString>

#include <cstdio>
#include <map>
#include <vector>

// What one simulated dealer measured, per method: the time of every answered call and the
// calls that failed, by cause. Each dealer keeps its own; they are summed at the end.
class CagriOlcumleri {
public:
    void basarili(const QString &metot, double ms);
    void basarisiz(const QString &metot, const QString &neden);
    void ekle(const CagriOlcumleri &diger);

    long long cagriSayisi() const;
    long long hataSayisi() const;
    // The time below which the share p (0–1) of the method's answered calls came; 0 when none.
    double yuzdelik(const QString &metot, double p) const;

    // One line per method (calls, per second, p50/p95/p99, errors), then the causes of the
    // errors, the most frequent first.
    void yaz(std::FILE *cikti, double saniye) const;

private:
    struct Metot {
        std::vector<double> sureler;
        long long hata = 0;
    };
    std::map<QString, Metot> m_metotlar;
    std::map<QString, long long> m_nedenler;
};
