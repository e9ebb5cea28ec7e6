/*
 * Percent-encodes text through QUrl, leaving the listed reserved characters as they are.
 */
#include "UrlKodla.h"

#include <QUrl>

QString UrlKodla(const QString &text) {
    static const QByteArray reserved = QByteArrayLiteral(":/?#[]@!$&'()*+,;=");
    return QString::fromLatin1(QUrl::toPercentEncoding(text, reserved));
}
