#pragma once

#include "TransferField.h"

// One opening screen or announcement. Resim is the picture file as hexadecimal text.
struct TAcilisEkran {
    int SiraNo = 0;
    QString Resim;
    QString Baslik;
    QString Arama;

    bool operator==(const TAcilisEkran &) const = default;

    static constexpr const char *TypeName = "mobilstokunit.TAcilisEkran";
    static std::span<const TransferField<TAcilisEkran>> fields();
};
