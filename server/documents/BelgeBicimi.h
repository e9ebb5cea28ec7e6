#pragma once

#include "Para.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// How documents write values: amounts as 1.234,56 TL, dates as 31.12.2024, and an amount in
// Turkish words, as a receipt states it ("bin iki yüz otuz dört Türk lirası elli kuruş").
namespace BelgeBicimi {

QString tutar(Kurus kurus); // with " TL"
QString sayi(Kurus kurus);  // without the currency
QString tarih(QDate tarih); // empty for an invalid date
QString zaman(const QDateTime &zaman);
QString yaziyla(Kurus kurus); // the lira and the kuruş in words; negative amounts as positive

} // namespace BelgeBicimi
