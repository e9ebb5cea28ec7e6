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

QString AramaMetni::katla(const QString &metin) {
    QString sonuc;
    sonuc.reserve(metin.size());
    bool bosluk = false;
    for (QChar c : metin) {
        if (c.isSpace()) {
            bosluk = !sonuc.isEmpty();
            continue;
        }
        if (bosluk)
            sonuc += u' ';
        bosluk = false;
        sonuc += katlaHarf(c);
    }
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
