// The folding of search texts, with the promises the searches rest on: folding twice is
// folding once, folding UTF-8 bytes is folding the QString read from them, a compact code has no
// blanks, dots or dashes, a folded text never holds the letters that spell signs for PostgreSQL's
// trigram index, and an item whose code and name are the text itself ranks first; comparing a
// code with a term as far as needed answers what comparing their compact forms answers.

#include "AramaMetni.h"
#include "AramaSirasi.h"
#include "TrigramMetni.h"

#include <cstdint>
#include <cstdlib>

namespace {

void gerekli(bool kosul) {
    if (!kosul)
        std::abort();
}

void sirasi(const QString &metin, const QString &katli) {
    const AramaSirasi sira(katli);
    const QByteArray utf8 = metin.toUtf8();
    AramaSirasi::Alanlar alanlar;
    alanlar.adi = utf8;
    gerekli(sira.derece(alanlar)
            == (sira.kelimeler().isEmpty() ? AramaSirasi::Diger : AramaSirasi::AdSirali));
    alanlar.barkod = alanlar.adi;
    if (sira.kodlardaAranir())
        gerekli(sira.derece(alanlar) == AramaSirasi::TamKod);
}

// A compact term compared as far as needed stands to the text as it stands to the text's
// whole compact form.
void baslangic(QByteArrayView bayt, const QString &sikisik) {
    using B = AramaMetni::Baslangic;
    const QByteArray kod = AramaMetni::sikistirUtf8(bayt);
    const QStringList terimler{sikisik, sikisik.left(sikisik.size() / 2), sikisik + u'X',
                               u'X' + sikisik};
    for (const QString &terim : terimler) {
        const QByteArray t = terim.toUtf8();
        const B beklenen = kod == t ? B::Tam : kod.startsWith(t) ? B::Bas : B::Yok;
        gerekli(AramaMetni::sikisikBaslangici(bayt, t) == beklenen);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // Texts come off the wire as UTF-8; what is not UTF-8 becomes replacement characters.
    const QString metin = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString katli = AramaMetni::katla(metin);
    gerekli(AramaMetni::katla(katli) == katli);
    // Folding the bytes as they are gives what folding QString's reading of them gives.
    const QByteArrayView bayt(reinterpret_cast<const char *>(data), qsizetype(size));
    gerekli(AramaMetni::katlaUtf8(bayt) == katli.toUtf8());
    gerekli(AramaMetni::sikistirUtf8(bayt) == AramaMetni::sikistir(metin).toUtf8());
    const QString sikisik = AramaMetni::sikistir(metin);
    gerekli(!sikisik.contains(u' ') && !sikisik.contains(u'.') && !sikisik.contains(u'-'));
    gerekli(AramaMetni::sikistir(sikisik) == sikisik);
    const QString kodlu = TrigramMetni::kodla(katli);
    gerekli(kodlu.size() == katli.size() && TrigramMetni::kodla(kodlu) == kodlu);
    for (QChar c : katli)
        gerekli(c.unicode() < 0x0430 || c.unicode() > 0x0451);
    sirasi(metin, katli);
    baslangic(bayt, sikisik);
    return 0;
}
