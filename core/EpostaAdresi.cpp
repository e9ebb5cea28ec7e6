/*
 * Checks a text against one address pattern: a local part, an at sign, dot-separated labels and a
 * letters-only last label, within 254 characters.
 */
#include "EpostaAdresi.h"

#include <QRegularExpression>

bool EpostaAdresiMi(const QString &metin) {
    static const QRegularExpression bicim(
        QStringLiteral("^[A-Za-z0-9._%+-]{1,64}@[A-Za-z0-9-]{1,63}(\\.[A-Za-z0-9-]{1,63})*"
                       "\\.[A-Za-z]{2,24}$"));
    return metin.size() <= 254 && bicim.match(metin).hasMatch();
}
