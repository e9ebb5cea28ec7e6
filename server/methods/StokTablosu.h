#pragma once

#include "DataTable.h"
#include "StokSatiri.h"

#include <QList>

// The stock list as the catalogue grids read it: one row per item, every price field in lira.
namespace StokTablosu {
DataTable yaz(const QList<StokSatiri> &satirlar);
}
