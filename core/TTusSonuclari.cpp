/*
 * Builds the order-state counters' field table once: six integer members, each wired under its
 * name with an F prefix.
 */
#include "TTusSonuclari.h"

#include <array>

std::span<const TransferField<TTusSonuclari>> TTusSonuclari::fields() {
    using T = TTusSonuclari;
    static const std::array table{
        VARNEL_FIELD(T, Alindi),
        VARNEL_FIELD(T, Onaylandi),
        VARNEL_FIELD(T, ParcaliHazirlandi),
        VARNEL_FIELD(T, SevkEdildi),
        VARNEL_FIELD(T, Hazirlandi),
        VARNEL_FIELD(T, Goruldu),
    };
    return table;
}
