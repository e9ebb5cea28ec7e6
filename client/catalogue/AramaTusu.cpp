/*
 * Looks each key up among twelve Turkish letter pairs in order; lower-case ı becomes upper-case I,
 * the other lower-case letters stay lower case.
 */
#include "AramaTusu.h"

#include <utility>

QChar AramaTusuCevir(QChar tus) {
    static constexpr std::pair<char16_t, char16_t> ceviri[] = {
        {u'ğ', u'g'}, {u'ü', u'u'}, {u'ş', u's'}, {u'ö', u'o'}, {u'ç', u'c'}, {u'ı', u'I'},
        {u'Ğ', u'G'}, {u'Ü', u'U'}, {u'Ş', u'S'}, {u'İ', u'I'}, {u'Ö', u'O'}, {u'Ç', u'C'}};
    for (const auto &[turkce, duz] : ceviri) {
        if (tus == QChar(turkce))
            return QChar(duz);
    }
    return tus;
}
