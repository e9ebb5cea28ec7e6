#include "AramaMetni.h"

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

bool ayiracMi(QChar c) {
    return c == u' ' || c == u'.' || c == u'-';
}

} // namespace

// Written straight into a string of the text's length, which the folded text never exceeds;
// ASCII, most of every catalogue, is folded without Unicode's tables. A search folds the
// names of thousands of items it ranks.
QString AramaMetni::katla(const QString &metin) {
    QString sonuc(metin.size(), Qt::Uninitialized);
    QChar *const bas = sonuc.data();
    QChar *yaz = bas;
    bool bosluk = false;
    for (const QChar c : metin) {
        const char16_t u = c.unicode();
        if (u < 0x80 ? u == u' ' || (u >= u'\t' && u <= u'\r') : c.isSpace()) {
            bosluk = yaz != bas;
            continue;
        }
        if (bosluk)
            *yaz++ = u' ';
        bosluk = false;
        if (u >= u'a' && u <= u'z')
            *yaz++ = QChar(char16_t(u - (u'a' - u'A')));
        else
            *yaz++ = u < 0x80 ? c : katlaHarf(c);
    }
    sonuc.truncate(yaz - bas);
    return sonuc;
}

QString AramaMetni::sikistir(const QString &metin) {
    QString sonuc = katla(metin);
    sonuc.removeIf(ayiracMi);
    return sonuc;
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
