/*
 * Builds TAcilisEkran's wire field table once, on first call, and returns it as a span.
 */
#include "TAcilisEkran.h"

#include <array>

std::span<const TransferField<TAcilisEkran>> TAcilisEkran::fields() {
    using T = TAcilisEkran;
    static const std::array table{
        VARNEL_FIELD(T, SiraNo),
        VARNEL_FIELD(T, Resim),
        VARNEL_FIELD(T, Baslik),
        VARNEL_FIELD(T, Arama),
    };
    return table;
}
