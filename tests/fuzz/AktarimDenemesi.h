#pragma once

#include "OkunanTablo.h"

#include <cstdint>

// A table read from a fuzzed file imported as a dry run into the fuzz server's demo data, as
// the kind of import the choice names: the rows' values are parsed and checked as a real
// import does, and nothing is kept.
namespace AktarimDenemesi {
void kuruAktar(const OkunanTablo &tablo, std::uint8_t secim);
}
