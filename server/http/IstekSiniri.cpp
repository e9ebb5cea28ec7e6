/*
 * Counts calls per key in fixed windows that open at a key's first call, under one mutex, with an
 * injectable clock that defaults to a monotonic timer started on first use.
 */
#include "IstekSiniri.h"

#include <QElapsedTimer>

namespace {

qint64 monotonMs() {
    static const QElapsedTimer saat = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return saat.elapsed();
}

} // namespace

IstekSiniri::IstekSiniri(int enCok, qint64 pencereMs, Saat saat)
    : m_enCok(enCok)
    , m_pencere(pencereMs)
    , m_saat(saat ? std::move(saat) : Saat(monotonMs)) {}

bool IstekSiniri::izinVer(const QString &anahtar) {
    const std::lock_guard kilit(m_kilit);
    const qint64 simdi = m_saat();
    eskileriAt(simdi);
    Sayac &sayac = m_sayaclar[anahtar];
    // A zero count or a window of m_pencere ms or more restarts the count; with a 60000 ms window
    // begun at 1000, a call at 61000 starts afresh.
    if (sayac.adet == 0 || simdi - sayac.baslangic >= m_pencere)
        sayac = {simdi, 0};
    return ++sayac.adet <= m_enCok;
}

void IstekSiniri::eskileriAt(qint64 simdi) {
    if (simdi < m_sonrakiTemizlik)
        return;
    m_sonrakiTemizlik = simdi + m_pencere;
    m_sayaclar.removeIf(
        [&](const auto &kayit) { return simdi - kayit.value().baslangic >= m_pencere; });
}
