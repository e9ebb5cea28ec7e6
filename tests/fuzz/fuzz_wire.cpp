// The wire reader on request bodies, result bodies and plain arrays: every accessor on every
// value either reads it or refuses it with WireError, and what it read writes back to a form
// that reads the same again. Objects have a target of their own (fuzz_nesne).

#include "FuzzGirdisi.h"
#include "WireReader.h"
#include "WireWriter.h"

#include <cstdlib>

namespace {

WireReader oku(std::uint8_t secim, const QByteArray &govde) {
    switch (secim % 3) {
    case 0:
        return WireReader::fromRequestBody(govde);
    case 1:
        return WireReader::fromResultBody(govde);
    default:
        return WireReader::fromArray(govde);
    }
}

// encode(decode(encode(x))) == encode(x): a value read back from what was written is the value.
template <class Ekle, class Oku> void geriOkunur(Ekle ekle, Oku okuGeri) {
    WireWriter ilk;
    ekle(ilk);
    const QByteArray yazilan = ilk.resultBody();
    WireWriter ikinci;
    okuGeri(WireReader::fromResultBody(yazilan), ikinci);
    if (ikinci.resultBody() != yazilan)
        std::abort();
}

void tablo(const WireReader &r, int i) {
    DataTable t;
    if (!reddedebilir<WireError>([&] { t = r.table(i); }))
        return;
    geriOkunur([&](WireWriter &w) { w.add(t); },
               [](const WireReader &g, WireWriter &w) { w.add(g.table(0)); });
}

void deger(const WireReader &r, int i) {
    r.isNull(i);
    reddedebilir<WireError>([&] { r.integer(i); });
    reddedebilir<WireError>([&] { r.int64(i); });
    reddedebilir<WireError>([&] { r.number(i); });
    reddedebilir<WireError>([&] { r.boolean(i); });
    QString metin;
    if (reddedebilir<WireError>([&] { metin = r.string(i); }))
        geriOkunur([&](WireWriter &w) { w.add(metin); },
                   [](const WireReader &g, WireWriter &w) { w.add(g.string(0)); });
    reddedebilir<WireError>([&] { r.stream(i); });
    tablo(r, i);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const FuzzGirdisi girdi = FuzzGirdisi::ayir(data, size);
    WireReader::fault(girdi.veri);
    std::optional<WireReader> okuyucu;
    if (!reddedebilir<WireError>([&] { okuyucu = oku(girdi.secim, girdi.veri); }))
        return 0;
    for (int i = 0; i <= okuyucu->count(); ++i) // one past the last reads as null
        deger(*okuyucu, i);
    return 0;
}
