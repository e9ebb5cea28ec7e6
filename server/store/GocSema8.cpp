/*
 * Schema step 8 adds a binary IMZA column to YAYIN_DOSYASI on both back ends.
 */
#include "GocSema8.h"

Goc GocSema8::goc() {
    return Goc{8,
               QStringLiteral("signatures of published files"),
               {QStringLiteral("ALTER TABLE YAYIN_DOSYASI ADD COLUMN IMZA {IKILI}")},
               {},
               {}};
}
