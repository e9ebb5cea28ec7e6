#pragma once

#include "TabloAktarimi.h"

// import items: the catalogue by part code, with the texts the stock search looks in kept in
// step with the names and codes.
class StokAktarimi : public TabloAktarimi {
public:
    StokAktarimi();

protected:
    void turet(QVariantMap &kayit) const override;
};
