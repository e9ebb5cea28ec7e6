// The CSV reader of the imports, in each encoding and with each separator or none given, and
// what it reads imported as a dry run: a file is a table or refused with TabloHatasi.

#include "AktarimDenemesi.h"
#include "CsvOkuyucu.h"
#include "FuzzGirdisi.h"

namespace {

const CsvOkuyucu::Kodlama kodlamalar[] = {CsvOkuyucu::Kodlama::Otomatik, CsvOkuyucu::Kodlama::Utf8,
                                          CsvOkuyucu::Kodlama::Windows1254};
const QChar ayiricilar[] = {QChar(), u';', u',', u'\t'};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const FuzzGirdisi girdi = FuzzGirdisi::ayir(data, size);
    const CsvOkuyucu::Secenekler secenekler{kodlamalar[girdi.secim % 3],
                                            ayiricilar[girdi.secim / 3 % 4]};
    OkunanTablo tablo;
    if (reddedebilir<TabloHatasi>([&] { tablo = CsvOkuyucu::oku(girdi.veri, secenekler); }))
        AktarimDenemesi::kuruAktar(tablo, girdi.secim / 12);
    return 0;
}
