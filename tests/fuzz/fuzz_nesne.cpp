// Transfer objects off the wire: the first byte names the class, the rest is one JSON value.
// A value is bound to the class or refused with WireError; a bound object written and read
// back is the same object.

#include "FuzzGirdisi.h"
#include "TAcilisEkran.h"
#include "TAcilisEkranlariki.h"
#include "TMobilCariBilgisi.h"
#include "TSiparisDipAyrinti.h"
#include "TSonucBilgisi.h"
#include "TTusSonuclari.h"
#include "WireReader.h"
#include "WireWriter.h"

#include <cstdlib>

namespace {

template <class T> void nesne(const QByteArray &deger) {
    std::optional<T> n;
    if (!reddedebilir<WireError>(
            [&] { n = WireReader::fromArray('[' + deger + ']').object<T>(0); }))
        return;
    const QByteArray yazilan = WireWriter().add(n).resultBody();
    if (WireReader::fromResultBody(yazilan).object<T>(0) != n)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const FuzzGirdisi girdi = FuzzGirdisi::ayir(data, size);
    switch (girdi.secim % 6) {
    case 0:
        nesne<TSonucBilgisi>(girdi.veri);
        break;
    case 1:
        nesne<TMobilCariBilgisi>(girdi.veri);
        break;
    case 2:
        nesne<TSiparisDipAyrinti>(girdi.veri);
        break;
    case 3:
        nesne<TTusSonuclari>(girdi.veri);
        break;
    case 4:
        nesne<TAcilisEkran>(girdi.veri);
        break;
    default:
        nesne<TAcilisEkranlariki>(girdi.veri);
        break;
    }
    return 0;
}
