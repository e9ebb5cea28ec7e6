#pragma once

#include "SanalBayi.h"

#include <QHash>
#include <QString>

// The load test's sessions kept between runs, one line per user: name, session id, cargo
// company and the session record as the client sends it.
namespace OturumDosyasi {

QHash<QString, SanalBayi::Oturum> oku(const QString &dosya);
void yaz(const QString &dosya, const QHash<QString, SanalBayi::Oturum> &oturumlar);

} // namespace OturumDosyasi
