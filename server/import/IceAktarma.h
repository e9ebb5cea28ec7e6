#pragma once

#include "AktarimSatiri.h"
#include "AktarimTuru.h"
#include "OkunanTablo.h"

#include <functional>
#include <optional>

class Veritabani;

// An import of one file: its header matched to the kind's columns, its rows grouped by their
// natural key and written in one transaction, each record in a savepoint of its own. A file
// with a bad row writes nothing (every bad row is reported), unless bad rows are to be
// skipped; a dry run reports what would change and writes nothing.
class IceAktarma {
public:
    struct Secenekler {
        bool kuruCalisma = false;
        bool hatalilariAtla = false;
        std::optional<DegerCozucu::Ondalik> ondalik; // none: found from the file
        std::function<void(qsizetype bitti, qsizetype toplam)> ilerleme;
    };
    struct Rapor {
        qsizetype satir = 0;
        qsizetype yeni = 0, degisen = 0, ayni = 0, hatali = 0;
        QList<SatirHatasi> hatalar; // in the order of the lines
        bool yazildi = false;
    };

    // Throws TabloHatasi for a file that cannot be taken at all (no rows, a column the kind
    // does not have, a required column missing).
    static Rapor calistir(const Veritabani &vt, AktarimTuru &tur, const OkunanTablo &tablo,
                          const Secenekler &secenekler);
};
