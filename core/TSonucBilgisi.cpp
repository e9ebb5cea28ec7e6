/*
 * Builds the session record's wire field table once, on first call, and returns it as a span. Each
 * entry pairs the F-prefixed wire name with the member it fills.
 */
#include "TSonucBilgisi.h"

#include <array>

std::span<const TransferField<TSonucBilgisi>> TSonucBilgisi::fields() {
    using T = TSonucBilgisi;
    // There are twenty entries, one for each member, in the order the struct declares them.
    static const std::array table{
        VARNEL_FIELD(T, BILGISAYARID),  VARNEL_FIELD(T, SaticiMail),
        VARNEL_FIELD(T, Sirano),        VARNEL_FIELD(T, CariAdi),
        VARNEL_FIELD(T, SIFRE),         VARNEL_FIELD(T, SaticiNo),
        VARNEL_FIELD(T, CARINO),        VARNEL_FIELD(T, AKTIF),
        VARNEL_FIELD(T, Kullanicimail), VARNEL_FIELD(T, ADI),
        VARNEL_FIELD(T, SaticiTelefon), VARNEL_FIELD(T, carikod),
        VARNEL_FIELD(T, Varmi),         VARNEL_FIELD(T, SaticiAdi),
        VARNEL_FIELD(T, BilgiSayarAdi), VARNEL_FIELD(T, Disip),
        VARNEL_FIELD(T, Icip),          VARNEL_FIELD(T, BilgisayarKullanici),
        VARNEL_FIELD(T, MusteriTipi),   VARNEL_FIELD(T, Version),
    };
    return table;
}
