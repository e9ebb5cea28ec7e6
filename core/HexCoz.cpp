/*
 * Decodes hexadecimal text two characters at a time into bytes and gives no value as soon as any
 * character is not a hexadecimal digit.
 */
#include "HexCoz.h"

namespace {

int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

} // namespace

std::optional<QByteArray> HexCoz(QStringView text) {
    QByteArray bytes;
    // Rounds up, so an odd length such as 3 reserves 2 bytes.
    bytes.reserve((text.size() + 1) / 2);
    // An empty text skips the loop and gives empty bytes, not a missing value.
    for (qsizetype i = 0; i < text.size(); i += 2) {
        int byte = 0;
        for (qsizetype j = i; j < qMin(i + 2, text.size()); ++j) {
            const int digit = hexValue(text[j]);
            if (digit < 0)
                return std::nullopt;
            byte = byte * 16 + digit;
        }
        bytes.append(char(byte));
    }
    return bytes;
}
