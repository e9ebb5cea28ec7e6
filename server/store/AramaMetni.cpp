#include "AramaMetni.h"

#include <cstring>

namespace {

QChar katlaHarf(QChar c) {
    switch (c.unicode()) {
    case u'i':
    case u'ı':
    case u'İ':
    case u'î':
    case u'Î':
        return u'I';
    case u'ş':
    case u'Ş':
        return u'S';
    case u'ğ':
    case u'Ğ':
        return u'G';
    case u'ü':
    case u'Ü':
    case u'û':
    case u'Û':
        return u'U';
    case u'ö':
    case u'Ö':
        return u'O';
    case u'ç':
    case u'Ç':
        return u'C';
    case u'â':
    case u'Â':
        return u'A';
    default:
        return c.toUpper();
    }
}

bool ayiracMi(char16_t c) {
    return c == u' ' || c == u'.' || c == u'-';
}

// katla's rule over characters `oku` gives one at a time (false at the end): each folded
// character goes to `yaz`, and one blank between words, none before the first or after the
// last.
template <class Oku, class Yaz> void katlaHarfleri(Oku oku, Yaz yaz) {
    bool bosluk = false;
    bool basta = true;
    QChar c;
    while (oku(c)) {
        const char16_t u = c.unicode();
        if (u < 0x80 ? u == u' ' || (u >= u'\t' && u <= u'\r') : c.isSpace()) {
            bosluk = !basta;
            continue;
        }
        if (bosluk)
            yaz(QChar(u' '));
        bosluk = basta = false;
        if (u >= u'a' && u <= u'z')
            yaz(QChar(char16_t(u - (u'a' - u'A'))));
        else
            yaz(u < 0x80 ? c : katlaHarf(c));
    }
}

// The next character of UTF-8 of one to three bytes; false at the end, or with `bozuk` set
// at a sequence that is not one such character (four bytes, a surrogate, invalid bytes).
bool utf8Harf(const uchar *&p, const uchar *son, QChar &c, bool &bozuk) {
    if (p == son)
        return false;
    const auto devam = [&](qsizetype i) { return p + i < son && (p[i] & 0xC0) == 0x80; };
    char32_t kod = p[0];
    int uzunluk = 1;
    if (kod >= 0xC2 && kod <= 0xDF && devam(1)) {
        kod = (kod & 0x1F) << 6 | (p[1] & 0x3F);
        uzunluk = 2;
    } else if (kod >= 0xE0 && kod <= 0xEF && devam(1) && devam(2)) {
        kod = (kod & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F);
        uzunluk = 3;
        bozuk = kod < 0x800 || (kod >= 0xD800 && kod <= 0xDFFF);
    } else {
        bozuk = kod >= 0x80;
    }
    p += uzunluk;
    c = QChar(char16_t(kod));
    return !bozuk;
}

char *utf8Yaz(char *p, QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) {
        *p++ = char(u);
    } else if (u < 0x800) {
        *p++ = char(0xC0 | u >> 6);
        *p++ = char(0x80 | (u & 0x3F));
    } else {
        *p++ = char(0xE0 | u >> 12);
        *p++ = char(0x80 | (u >> 6 & 0x3F));
        *p++ = char(0x80 | (u & 0x3F));
    }
    return p;
}

} // namespace

// Written straight into a string of the text's length, which the folded text never exceeds;
// ASCII, most of every catalogue, is folded without Unicode's tables. A search folds the
// names of thousands of items it ranks.
QString AramaMetni::katla(const QString &metin) {
    QString sonuc(metin.size(), Qt::Uninitialized);
    QChar *const bas = sonuc.data();
    QChar *yaz = bas;
    const QChar *oku = metin.cbegin();
    katlaHarfleri(
        [&](QChar &c) {
            if (oku == metin.cend())
                return false;
            c = *oku++;
            return true;
        },
        [&](QChar c) { *yaz++ = c; });
    sonuc.truncate(yaz - bas);
    return sonuc;
}

QString AramaMetni::sikistir(const QString &metin) {
    QString sonuc = katla(metin);
    sonuc.removeIf([](QChar c) { return ayiracMi(c.unicode()); });
    return sonuc;
}

// A character of up to three UTF-8 bytes folds to one of at most three, one of one byte to
// one of one: twice the text's length always holds the result.
QByteArray AramaMetni::katlaUtf8(QByteArrayView utf8) {
    QByteArray sonuc(2 * utf8.size(), Qt::Uninitialized);
    char *const bas = sonuc.data();
    char *yaz = bas;
    const auto *oku = reinterpret_cast<const uchar *>(utf8.data());
    const auto *const son = oku + utf8.size();
    bool bozuk = false;
    katlaHarfleri([&](QChar &c) { return utf8Harf(oku, son, c, bozuk); },
                  [&](QChar c) { yaz = utf8Yaz(yaz, c); });
    if (bozuk) // what QString makes of it
        return katla(QString::fromUtf8(utf8)).toUtf8();
    sonuc.truncate(yaz - bas);
    return sonuc;
}

QByteArray AramaMetni::sikistirUtf8(QByteArrayView utf8) {
    QByteArray sonuc = katlaUtf8(utf8);
    sonuc.removeIf([](char c) { return ayiracMi(char16_t(c)); });
    return sonuc;
}

AramaMetni::Baslangic AramaMetni::sikisikBaslangici(QByteArrayView utf8, QByteArrayView sikisik) {
    const auto *oku = reinterpret_cast<const uchar *>(utf8.data());
    const auto *const son = oku + utf8.size();
    bool bozuk = false;
    qsizetype eslesen = 0; // bytes of `sikisik` met so far
    bool farkli = false;
    bool fazla = false; // a character after all of `sikisik`
    katlaHarfleri([&](QChar &c) { return !farkli && !fazla && utf8Harf(oku, son, c, bozuk); },
                  [&](QChar c) {
                      if (ayiracMi(c.unicode()))
                          return;
                      if (eslesen == sikisik.size()) {
                          fazla = true;
                          return;
                      }
                      char harf[3];
                      const qsizetype n = utf8Yaz(harf, c) - harf;
                      farkli = eslesen + n > sikisik.size()
                               || std::memcmp(harf, sikisik.data() + eslesen, size_t(n)) != 0;
                      eslesen += n;
                  });
    if (bozuk) { // what QString makes of it
        const QByteArray kod = sikistirUtf8(utf8);
        return kod == sikisik            ? Baslangic::Tam
               : kod.startsWith(sikisik) ? Baslangic::Bas
                                         : Baslangic::Yok;
    }
    if (farkli || eslesen < sikisik.size())
        return Baslangic::Yok;
    return fazla ? Baslangic::Bas : Baslangic::Tam;
}

QString AramaMetni::adlar(const QStringList &adlar) {
    QStringList katlanmis;
    for (const QString &ad : adlar) {
        const QString k = katla(ad);
        if (!k.isEmpty())
            katlanmis << k;
    }
    return katlanmis.join(QStringLiteral(" | "));
}

QString AramaMetni::kodlar(const QStringList &kodlar) {
    QString sonuc = QStringLiteral("|");
    for (const QString &kod : kodlar) {
        const QString k = sikistir(kod);
        if (!k.isEmpty())
            sonuc += k + u'|';
    }
    return sonuc;
}
