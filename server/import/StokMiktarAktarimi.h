#pragma once

#include "TabloAktarimi.h"

// import stock: the frequent update of the quantities on hand and on order (and the status
// shown to dealers) of items already in the catalogue.
class StokMiktarAktarimi : public TabloAktarimi {
public:
    StokMiktarAktarimi();
};
