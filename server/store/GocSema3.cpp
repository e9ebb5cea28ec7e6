#include "GocSema3.h"

// The cheapest valid campaign of an item is found by walking its campaigns in price order,
// without sorting them for every row of a search.
Goc GocSema3::goc() {
    return Goc{3,
               QStringLiteral("stock search indexes"),
               {QStringLiteral("CREATE INDEX KAMPANYA_STOK_FIYAT ON KAMPANYA_STOK "
                               "(STOKNO, KAMPFIYAT, KAMPANYANO)"),
                QStringLiteral("DROP INDEX KAMPANYA_STOK_STOK")},
               {},
               {}};
}
