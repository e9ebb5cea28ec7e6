#include "HizliSiparisOkuyucu.h"

#include <CsvOkuyucu.h>
#include <HizliSiparisSinirlari.h>
#include <OkunanTablo.h>
#include <XlsxOkuyucu.h>

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// A number as a dealer writes a quantity: digits, perhaps with a decimal comma.
const QRegularExpression sayiBicimi(QStringLiteral("^(\\d+)(,(\\d+))?$"));

// What a spreadsheet's header row calls the code column, in upper case.
const QStringList kodBasliklari{
    QStringLiteral("KOD"),        QStringLiteral("KODU"),     QStringLiteral("STOK KODU"),
    QStringLiteral("PARÇA KODU"), QStringLiteral("PARÇA NO"), QStringLiteral("ÜRÜN KODU"),
    QStringLiteral("BARKOD"),     QStringLiteral("OEM"),      QStringLiteral("OEM NO")};

// A cell's text; a spreadsheet's whole number without the fraction a number keeps.
QString hucreMetni(const Hucre &hucre) {
    if (hucre.sayi && std::isfinite(*hucre.sayi) && *hucre.sayi == std::trunc(*hucre.sayi)
        && std::abs(*hucre.sayi) < 1e15)
        return QString::number(qint64(*hucre.sayi));
    return hucre.metin.trimmed();
}

} // namespace

std::optional<int> HizliSiparisOkuyucu::miktarOku(const QString &metin) {
    if (metin.isEmpty())
        return 1;
    const QRegularExpressionMatch sayi = sayiBicimi.match(metin);
    if (!sayi.hasMatch() || sayi.captured(3).count(u'0') != sayi.captured(3).size())
        return std::nullopt;
    bool tamam = false;
    const int miktar = sayi.captured(1).toInt(&tamam);
    if (!tamam || miktar < 1 || miktar > HizliSiparisSinirlari::EnCokMiktar)
        return std::nullopt;
    return miktar;
}

HizliSiparisGirdisi HizliSiparisOkuyucu::girdi(int no, const QString &kod, const QString &miktar) {
    HizliSiparisGirdisi g;
    g.no = no;
    g.kod = kod.trimmed();
    g.miktarMetni = miktar.trimmed();
    g.miktar = miktarOku(g.miktarMetni);
    return g;
}

// A tab or ';' separates for sure. Blanks are also a code's own (0 986 494 123), so a last
// part after a blank is the quantity only when it is written like one, and then the whole
// line stays a second reading when that part could be digits of the code. A ',' separates
// when nothing else does.
HizliSiparisGirdisi HizliSiparisOkuyucu::satirOku(int no, const QString &satir) {
    for (const QChar ayirici : {QChar(u'\t'), QChar(u';')}) {
        if (satir.contains(ayirici)) {
            const QStringList parcalar = satir.split(ayirici);
            return girdi(no, parcalar.at(0), parcalar.at(1));
        }
    }
    const QString metin = satir.trimmed();
    const qsizetype bosluk = metin.lastIndexOf(QRegularExpression(QStringLiteral("\\s")));
    if (bosluk > 0) {
        const QString son = metin.mid(bosluk + 1);
        if (sayiBicimi.match(son).hasMatch()) {
            QString kod = metin.left(bosluk).trimmed();
            const bool virgullu = kod.endsWith(u',');
            if (virgullu)
                kod.chop(1);
            HizliSiparisGirdisi g = girdi(no, kod, son);
            if (!virgullu && !son.contains(u','))
                g.butunKod = metin;
            return g;
        }
    }
    const qsizetype virgul = metin.indexOf(u',');
    if (virgul >= 0)
        return girdi(no, metin.left(virgul), metin.mid(virgul + 1));
    return girdi(no, metin, QString());
}

QList<HizliSiparisGirdisi> HizliSiparisOkuyucu::metinden(const QString &metin) {
    QList<HizliSiparisGirdisi> sonuc;
    const QStringList satirlar = metin.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")));
    for (int i = 0; i < satirlar.size(); ++i) {
        const HizliSiparisGirdisi g = satirOku(i + 1, satirlar.at(i));
        if (!g.kod.isEmpty())
            sonuc << g;
    }
    return sonuc;
}

// The first row is a header when its quantity is a word, or when it has none and its code
// is what a header calls the column.
bool HizliSiparisOkuyucu::baslikMi(const QString &kod, const QString &miktar) {
    if (!miktar.isEmpty())
        return miktar.contains(QRegularExpression(QStringLiteral("[^\\W\\d_]")));
    return kodBasliklari.contains(QLocale(QLocale::Turkish).toUpper(kod.simplified()));
}

QList<HizliSiparisGirdisi> HizliSiparisOkuyucu::tablodan(const OkunanTablo &tablo) {
    QList<HizliSiparisGirdisi> sonuc;
    const auto ekle = [&sonuc](int no, const QList<Hucre> &hucreler) {
        const QString kod = hucreler.isEmpty() ? QString() : hucreMetni(hucreler.at(0));
        const QString miktar = hucreler.size() < 2 ? QString() : hucreMetni(hucreler.at(1));
        if (!kod.isEmpty())
            sonuc << girdi(no, kod, miktar);
    };
    // The reader takes the first row with text for the header; it may be the first line.
    const QString ilkKod = tablo.basliklar.value(0);
    const QString ilkMiktar = tablo.basliklar.value(1);
    if (!tablo.basliklar.isEmpty() && !baslikMi(ilkKod, ilkMiktar)) {
        const int no = tablo.satirlar.isEmpty() ? 1 : std::max(1, tablo.satirlar.first().no - 1);
        ekle(no, {Hucre{ilkKod, std::nullopt}, Hucre{ilkMiktar, std::nullopt}});
    }
    for (const OkunanTablo::Satir &satir : tablo.satirlar)
        ekle(satir.no, satir.hucreler);
    return sonuc;
}

QList<HizliSiparisGirdisi> HizliSiparisOkuyucu::dosyadan(const QString &yol) {
    if (yol.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return tablodan(XlsxOkuyucu::oku(yol));
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        throw TabloHatasi(dosya.errorString());
    return tablodan(CsvOkuyucu::oku(dosya.readAll(), {}));
}
