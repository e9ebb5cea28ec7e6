#pragma once

#include "TabloAktarimi.h"

// import customers: the customer accounts by their code, with the representative they
// belong to, their credit limit and their price class.
class CariAktarimi : public TabloAktarimi {
public:
    CariAktarimi();

protected:
    void turet(QVariantMap &kayit) const override;
};
