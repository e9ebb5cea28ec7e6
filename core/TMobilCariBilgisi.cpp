/*
 * Builds the customer card's wire field table once, on first call, and hands it out as a span over
 * a static array. Each entry pairs the wire name (F plus the member name) with a member pointer.
 */
#include "TMobilCariBilgisi.h"

#include <array>

std::span<const TransferField<TMobilCariBilgisi>> TMobilCariBilgisi::fields() {
    using T = TMobilCariBilgisi;
    // Read row by row, the thirty entries follow the struct's member order. A new member needs its
    // own entry here to have a wire name.
    static const std::array table{
        VARNEL_FIELD(T, BILGISAYARID),  VARNEL_FIELD(T, SEHIR),
        VARNEL_FIELD(T, FAX1),          VARNEL_FIELD(T, SATICIMAIL),
        VARNEL_FIELD(T, SATICIADI),     VARNEL_FIELD(T, CARIADI),
        VARNEL_FIELD(T, EMAIL),         VARNEL_FIELD(T, VERGIDAIRESI),
        VARNEL_FIELD(T, YETKILI),       VARNEL_FIELD(T, AltGrup),
        VARNEL_FIELD(T, TEL2),          VARNEL_FIELD(T, SIFRE),
        VARNEL_FIELD(T, GSM),           VARNEL_FIELD(T, TEL1),
        VARNEL_FIELD(T, ADRES2),        VARNEL_FIELD(T, TLBORC),
        VARNEL_FIELD(T, TLALACAK),      VARNEL_FIELD(T, ADRES1),
        VARNEL_FIELD(T, ULKE),          VARNEL_FIELD(T, AnaGrup),
        VARNEL_FIELD(T, CARINO),        VARNEL_FIELD(T, TLBAKIYE),
        VARNEL_FIELD(T, VERGINO),       VARNEL_FIELD(T, MAIL),
        VARNEL_FIELD(T, OzelKod),       VARNEL_FIELD(T, KULLANICIADI),
        VARNEL_FIELD(T, SATICITELEFON), VARNEL_FIELD(T, CARIKOD),
        VARNEL_FIELD(T, FAX2),          VARNEL_FIELD(T, ILCE),
    };
    return table;
}
