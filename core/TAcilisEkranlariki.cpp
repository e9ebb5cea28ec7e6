/*
 * Field table for the announcement list: its single Ekranlar field.
 */
#include "TAcilisEkranlariki.h"

#include <array>

std::span<const TransferField<TAcilisEkranlariki>> TAcilisEkranlariki::fields() {
    using T = TAcilisEkranlariki;
    static const std::array table{VARNEL_FIELD(T, Ekranlar)};
    return table;
}
