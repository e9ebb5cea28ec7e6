// The web endpoints beside the methods: the first byte picks the verb, then a line with the
// target and the body (the registration form's POST). No answer is a fault, and no text a
// visitor sends comes back as markup: a "<fuzz" in the request never appears in the page.

#include "FuzzGirdisi.h"
#include "FuzzSunucusu.h"

#include <cstdio>
#include <cstdlib>

namespace {

const QByteArray fiiller[] = {"GET", "POST", "HEAD"};

// What the request says once its percent signs and pluses are decoded, in lower case.
QByteArray cozulmus(QByteArray metin) {
    return QByteArray::fromPercentEncoding(metin.replace('+', ' ')).toLower();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzSunucusu &sunucu = FuzzSunucusu::ortak();
    const FuzzGirdisi girdi = FuzzGirdisi::ayir(data, size);
    const QByteArray fiil = fiiller[girdi.secim % std::size(fiiller)];
    const qsizetype satirSonu = girdi.veri.indexOf('\n');
    const QByteArray hedef = satirSonu < 0 ? girdi.veri : girdi.veri.left(satirSonu);
    const QByteArray govde = satirSonu < 0 ? QByteArray() : girdi.veri.mid(satirSonu + 1);
    if (std::size_t(govde.size()) > WebEndpoints::bodyLimit(fiil, hedef))
        return 0;
    const WebResponse cevap = sunucu.web().handle({fiil, hedef, govde, FuzzSunucusu::yeniAdres()});
    const bool isaretli = cozulmus(hedef + govde).contains("<fuzz");
    if (cevap.status >= 500 || (isaretli && cevap.body.toLower().contains("<fuzz"))) {
        std::fprintf(stderr, "status %d for %s\n", cevap.status, hedef.constData());
        std::abort();
    }
    return 0;
}
