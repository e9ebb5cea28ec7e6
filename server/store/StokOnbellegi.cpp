/*
 * Keeps catalogue rows by stock number in two turns: found and stored rows live in the current
 * turn, and a row found only in the previous turn at the same version moves forward. When the
 * current turn reaches half the room, the previous one is dropped. One mutex guards each call.
 */
#include "StokOnbellegi.h"

#include <algorithm>
#include <utility>

QString StokOnbellegi::surumIfadesi(const QString &xmin) {
    return xmin
           + QStringLiteral(", (SELECT CAST(EXTRACT(EPOCH FROM pg_postmaster_start_time()) * "
                            "1000000 AS BIGINT))");
}

// For example, enCok 50'000 gives turns of 25'000 rows; enCok 1 still gives one.
StokOnbellegi::StokOnbellegi(qsizetype enCok)
    : m_turBoyutu(std::max<qsizetype>(1, enCok / 2)) {}

std::optional<StokSatiri> StokOnbellegi::bul(qint64 stokNo, Surum surum) {
    const std::lock_guard kilit(m_kilit);
    if (const auto bu = m_bu.constFind(stokNo); bu != m_bu.cend())
        return bu->surum == surum ? std::optional(bu->satir) : std::nullopt;
    const auto onceki = m_onceki.find(stokNo);
    if (onceki == m_onceki.end() || onceki->surum != surum)
        return std::nullopt;
    // Used again: it moves into this turn so that it outlives the older rows.
    Kayit kayit = std::move(*onceki);
    m_onceki.erase(onceki);
    if (m_bu.size() >= m_turBoyutu)
        yeniTuraGec();
    return m_bu.insert(stokNo, std::move(kayit))->satir;
}

void StokOnbellegi::koy(const StokSatiri &satir, Surum surum) {
    const std::lock_guard kilit(m_kilit);
    // Replacing a row already in this turn never starts a new turn.
    if (m_bu.size() >= m_turBoyutu && !m_bu.contains(satir.stokNo))
        yeniTuraGec();
    m_onceki.remove(satir.stokNo);
    m_bu.insert(satir.stokNo, Kayit{surum, satir});
}

void StokOnbellegi::yeniTuraGec() {
    m_onceki = std::exchange(m_bu, {});
}
