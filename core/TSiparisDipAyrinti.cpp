/*
 * Builds the order footer's field table once: eight text fields, each wired as its name with the F
 * prefix.
 */
#include "TSiparisDipAyrinti.h"

#include <array>

std::span<const TransferField<TSiparisDipAyrinti>> TSiparisDipAyrinti::fields() {
    using T = TSiparisDipAyrinti;
    static const std::array table{
        VARNEL_FIELD(T, SizinMesaj), VARNEL_FIELD(T, Durumu),     VARNEL_FIELD(T, Veren),
        VARNEL_FIELD(T, Kargo),      VARNEL_FIELD(T, BizimMesaj), VARNEL_FIELD(T, TeslimCinsi),
        VARNEL_FIELD(T, KargoCinsi), VARNEL_FIELD(T, SaticiNotu),
    };
    return table;
}
