#pragma once

#include <QString>

// The search texts of StokAraGetir and CariAra are bounded, so that a long text cannot keep
// a worker and the database busy.
namespace AramaSiniri {
constexpr int EnUzun = 200;
// The text itself; a longer one is refused (CallError, 400).
QString denetle(const QString &metin);
} // namespace AramaSiniri
