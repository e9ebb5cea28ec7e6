#pragma once

#include "DataTable.h"
#include "StokSatiri.h"

#include <QList>

// The stock list as the catalogue grids read it: one row per item, every price field in lira.
namespace StokTablosu {

// The search's columns, which end with KESIK: 1 on every row when the row limit left matches
// out, so that the client can say so. The new and campaign lists add instead the combined
// discount rate (INDIRIM), and the campaign list the list price before the campaign
// (ESKIFIYAT) beside its campaign price in FIYAT. The quick order's lookup (Kodlar) has the
// search's columns and then SIRA, the position of the code that found the row's item
// (`siralar`, one per row), and AKTIF, 0 for an item no longer for sale.
enum class Liste { Arama, Yeniler, Kampanya, Kodlar };

DataTable yaz(const QList<StokSatiri> &satirlar, Liste liste = Liste::Arama, bool kesik = false,
              const QList<int> &siralar = {});

} // namespace StokTablosu
