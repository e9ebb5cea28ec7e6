// Whole requests through the dispatcher against the demo database: the first byte picks the
// verb, then a line with the target, a line with the Pragma header ("S" stands for a live
// session of the demo dealer) and the body. Every answer is either the method's or a refusal
// in the protocol's error form; a fault inside the server (500) ends the run.

#include "FuzzGirdisi.h"
#include "FuzzSunucusu.h"
#include "WireReader.h"

#include <cstdio>
#include <cstdlib>

namespace {

const QByteArray fiiller[] = {"GET", "POST", "PUT", "DELETE", "HEAD", "OPTIONS"};

struct Istek {
    QByteArray fiil, hedef, pragma, govde;
};

Istek ayir(const FuzzGirdisi &girdi) {
    Istek istek;
    istek.fiil = fiiller[girdi.secim % std::size(fiiller)];
    QList<QByteArray> parcalar = girdi.veri.split('\n');
    istek.hedef = parcalar.value(0);
    istek.pragma = parcalar.value(1);
    if (parcalar.size() > 2)
        istek.govde = girdi.veri.mid(istek.hedef.size() + istek.pragma.size() + 2);
    return istek;
}

// The answer the server gives: a refusal carries the error form, a success anything the
// method writes, never a fault.
void denetle(const WireResponse &cevap) {
    const bool hata = cevap.status != 200;
    if (cevap.status == 500 || cevap.status < 200 || cevap.status > 599
        || (hata && !WireReader::fault(cevap.body))) {
        std::fprintf(stderr, "status %d, %s: %s\n", cevap.status, qPrintable(cevap.method),
                     qPrintable(cevap.fault));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzSunucusu &sunucu = FuzzSunucusu::ortak();
    Istek istek = ayir(FuzzGirdisi::ayir(data, size));
    if (istek.pragma == "S")
        istek.pragma = "dssession=" + sunucu.oturum().toLatin1();
    // The transport refuses a larger body before the dispatcher sees it.
    if (std::size_t(istek.govde.size()) > sunucu.dagitici().bodyLimit(istek.fiil, istek.hedef))
        return 0;
    denetle(sunucu.dagitici().handle(
        {istek.fiil, istek.hedef, istek.govde, istek.pragma, FuzzSunucusu::yeniAdres()}));
    return 0;
}
