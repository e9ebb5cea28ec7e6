// The .xlsx reader of the imports (a zip of XML parts), and what it reads imported as a dry
// run: a file is a table or refused with TabloHatasi. The reader takes a path, so each input
// is written to a file first.

#include "AktarimDenemesi.h"
#include "FuzzGirdisi.h"
#include "XlsxOkuyucu.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static QTemporaryDir klasor;
    const FuzzGirdisi girdi = FuzzGirdisi::ayir(data, size);
    const QString yol = klasor.filePath(QStringLiteral("girdi.xlsx"));
    QFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || dosya.write(girdi.veri) != girdi.veri.size())
        std::abort();
    dosya.close();
    OkunanTablo tablo;
    if (reddedebilir<TabloHatasi>([&] { tablo = XlsxOkuyucu::oku(yol); }))
        AktarimDenemesi::kuruAktar(tablo, girdi.secim);
    return 0;
}
