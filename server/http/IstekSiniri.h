#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <mutex>

// At most `enCok` requests per key (a caller's address) within each window of `pencereMs`,
// counted in this process. Keys of windows that have passed are dropped, so strangers cannot
// make the table grow beyond the keys of one window.
class IstekSiniri {
public:
    using Saat = std::function<qint64()>; // milliseconds, monotonic

    IstekSiniri(int enCok, qint64 pencereMs, Saat saat = {});

    // Counts one request; false when the key has used up its window.
    bool izinVer(const QString &anahtar);

private:
    struct Sayac {
        qint64 baslangic = 0;
        int adet = 0;
    };

    void eskileriAt(qint64 simdi); // caller holds the lock

    const int m_enCok;
    const qint64 m_pencere;
    const Saat m_saat;
    std::mutex m_kilit;
    QHash<QString, Sayac> m_sayaclar;
    qint64 m_sonrakiTemizlik = 0;
};
