#include "TrigramMetni.h"

namespace {

// Each character of the first row is spelt as the one below it.
const QString isaretler = QStringLiteral(" !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");
const QString harfler = QStringLiteral("абвгдежзийклмнопрстуфхцчшщъыьэюяё");

QString sqlMetni(QString metin) {
    return u'\'' + metin.replace(u'\'', QStringLiteral("''")) + u'\'';
}

} // namespace

QString TrigramMetni::kodla(const QString &metin) {
    static_assert(sizeof(u" !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~")
                      == sizeof(u"абвгдежзийклмнопрстуфхцчшщъыьэюяё"),
                  "every sign has its letter");
    QString sonuc = metin;
    for (QChar &c : sonuc) {
        const qsizetype i = isaretler.indexOf(c);
        if (i >= 0)
            c = harfler.at(i);
    }
    return sonuc;
}

QString TrigramMetni::sqlIslevi() {
    // translate() takes some 15 µs for an item's text: told so, the planner looks such a term
    // up in the index rather than translating item after item in number order. A function in
    // plain SQL would be inlined and its cost forgotten.
    return QStringLiteral("CREATE FUNCTION ARAMA_KODLU(metin VARCHAR) RETURNS TEXT "
                          "LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE COST 500 "
                          "AS $$BEGIN RETURN translate(metin, %1, %2); END$$")
        .arg(sqlMetni(isaretler), sqlMetni(harfler));
}

QString TrigramMetni::sqlIfadesi(const QString &sutun) {
    return QStringLiteral("ARAMA_KODLU(%1)").arg(sutun);
}

bool TrigramMetni::trigramliMi(const QString &metin) {
    int sira = 0;
    for (QChar c : metin) {
        sira = c.isLetterOrNumber() ? sira + 1 : 0;
        if (sira == 3)
            return true;
    }
    return false;
}
