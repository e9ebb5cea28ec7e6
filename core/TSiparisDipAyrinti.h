/*
 * Declares the order footer transfer object: eight text fields, its wire type name and its field
 * table.
 */
#pragma once

#include "TransferField.h"

// Footer details of one order.
struct TSiparisDipAyrinti {
    QString SizinMesaj;
    QString Durumu;
    QString Veren;
    QString Kargo;
    QString BizimMesaj;
    QString TeslimCinsi;
    QString KargoCinsi;
    QString SaticiNotu;

    // Plain assignment of the whole footer.
    void Kopyala(const TSiparisDipAyrinti &kaynak) { *this = kaynak; }
    bool operator==(const TSiparisDipAyrinti &) const = default;

    static constexpr const char *TypeName = "baglantiu.TSiparisDipAyrinti";
    static std::span<const TransferField<TSiparisDipAyrinti>> fields();
};
