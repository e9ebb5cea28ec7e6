#include "GocSema9.h"

// A pair of items that replace each other, kept once with the smaller number first and
// looked up from either side.
Goc GocSema9::goc() {
    return Goc{9,
               QStringLiteral("substitutes named by the distributor"),
               {QStringLiteral(R"(CREATE TABLE MUADIL (
                    STOKNO INTEGER NOT NULL REFERENCES STOK (STOKNO) ON DELETE CASCADE,
                    MUADILNO INTEGER NOT NULL REFERENCES STOK (STOKNO) ON DELETE CASCADE,
                    PRIMARY KEY (STOKNO, MUADILNO),
                    CHECK (STOKNO < MUADILNO)))"),
                QStringLiteral("CREATE INDEX MUADIL_MUADILNO ON MUADIL (MUADILNO)")},
               {},
               {}};
}
