/*
 * Builds a table from read rows: blank rows are dropped, the first remaining row gives the trimmed
 * headers, and the rest stay data rows as they were.
 */
#include "OkunanTablo.h"

#include <algorithm>

OkunanTablo OkunanTablo::satirlardan(QList<Satir> satirlar) {
    // A row with no cells counts as blank too, since all_of holds on an empty range.
    satirlar.removeIf([](const Satir &s) {
        return std::all_of(s.hucreler.cbegin(), s.hucreler.cend(),
                           [](const Hucre &h) { return h.metin.trimmed().isEmpty(); });
    });
    OkunanTablo tablo;
    if (satirlar.isEmpty())
        return tablo;
    for (const Hucre &h : satirlar.takeFirst().hucreler)
        tablo.basliklar.append(h.metin.trimmed());
    tablo.satirlar = std::move(satirlar);
    return tablo;
}
