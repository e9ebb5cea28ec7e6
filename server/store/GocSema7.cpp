#include "GocSema7.h"

// CARI.FIYATSINIFI names a customer's price class; CARI_SINIF_ISKONTO holds the class's
// conditions, shaped like a customer's own (CARI_ISKONTO), which win over them.
// CARI_HAREKET.AKTARIMIZI is the fingerprint of an imported document's rows, so that the same
// file imported again changes nothing. SIPARIS.AKTARIM is when the order was exported.
Goc GocSema7::goc() {
    return Goc{
        7,
        QStringLiteral("imports and exports"),
        {QStringLiteral("ALTER TABLE CARI ADD COLUMN FIYATSINIFI VARCHAR(40) NOT NULL DEFAULT ''"),
         QStringLiteral(R"(CREATE TABLE CARI_SINIF_ISKONTO (
            SIRANO {KIMLIK},
            SINIF VARCHAR(40) NOT NULL,
            STOKNO INTEGER REFERENCES STOK (STOKNO) ON DELETE CASCADE,
            MARKA VARCHAR(40),
            ANAGRUP VARCHAR(40),
            IND1 INTEGER NOT NULL DEFAULT 0 CHECK (IND1 BETWEEN 0 AND 10000),
            IND2 INTEGER NOT NULL DEFAULT 0 CHECK (IND2 BETWEEN 0 AND 10000),
            IND3 INTEGER NOT NULL DEFAULT 0 CHECK (IND3 BETWEEN 0 AND 10000),
            IND4 INTEGER NOT NULL DEFAULT 0 CHECK (IND4 BETWEEN 0 AND 10000),
            BASLANGIC {TARIH},
            BITIS {TARIH}))"),
         QStringLiteral("CREATE INDEX CARI_SINIF_ISKONTO_SINIF ON CARI_SINIF_ISKONTO (SINIF)"),
         QStringLiteral("ALTER TABLE CARI_HAREKET ADD COLUMN AKTARIMIZI VARCHAR(16) NOT NULL "
                        "DEFAULT ''"),
         QStringLiteral("CREATE INDEX CARI_HAREKET_EVRAK ON CARI_HAREKET (EVRAKNO)"),
         QStringLiteral("ALTER TABLE SIPARIS ADD COLUMN AKTARIM {ZAMAN}"),
         QStringLiteral("CREATE INDEX SIPARIS_AKTARIM ON SIPARIS (AKTARIM)")},
        {},
        {}};
}
