/*
 * Declares the six order-state counters as a transfer object with its wire type name and field
 * table. Every counter starts at zero.
 */
#pragma once

#include "TransferField.h"

// Order counters by state for the sales representative's buttons.
struct TTusSonuclari {
    int Alindi = 0;
    int Onaylandi = 0;
    int ParcaliHazirlandi = 0;
    int SevkEdildi = 0;
    int Hazirlandi = 0;
    int Goruldu = 0;

    // Plain assignment of all six counters.
    void Kopyala(const TTusSonuclari &kaynak) { *this = kaynak; }
    bool operator==(const TTusSonuclari &) const = default;

    static constexpr const char *TypeName = "baglantiu.TTusSonuclari";
    static std::span<const TransferField<TTusSonuclari>> fields();
};
