/*
 * Declares the announcement list transfer object, whose one field carries TAcilisEkran records.
 */
#pragma once

#include "TAcilisEkran.h"

// The list of announcements.
struct TAcilisEkranlariki {
    QList<TAcilisEkran> Ekranlar;

    bool operator==(const TAcilisEkranlariki &) const = default;

    static constexpr const char *TypeName = "mobilstokunit.TAcilisEkranlariki";
    static std::span<const TransferField<TAcilisEkranlariki>> fields();
};
