#include "GocSema4.h"

#include "TrigramMetni.h"

namespace {

QString kodluIndeks(const char *ad, const char *sutun) {
    return QStringLiteral("CREATE INDEX %1 ON STOK USING gin (%2 gin_trgm_ops)")
        .arg(QLatin1String(ad), TrigramMetni::sqlIfadesi(QLatin1String(sutun)));
}

} // namespace

// PostgreSQL gets trigram indexes on the second form of the search texts (TrigramMetni), for
// terms like A_1 or 10% that pg_trgm cannot look up in the plain texts. SQLite's FTS5 index
// serves every term already.
Goc GocSema4::goc() {
    return Goc{4,
               QStringLiteral("stock search indexes for terms with signs"),
               {},
               {},
               {TrigramMetni::sqlIslevi(), kodluIndeks("STOK_ARAMA_METIN_KODLU", "ARAMA_METIN"),
                kodluIndeks("STOK_ARAMA_KOD_KODLU", "ARAMA_KOD"),
                // The planner's figures for the new expressions, so that it expects few
                // matches where there are few.
                QStringLiteral("ANALYZE STOK")}};
}
