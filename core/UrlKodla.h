#pragma once

#include <QString>

// Percent-encodes (as UTF-8) every character that may not stand in an address as it is:
// blanks, Turkish letters, '%', quotes and the like. The characters that give an address
// its structure (":/?#[]@!$&'()*+,;=") and the unreserved ones stay, so a whole address
// can be encoded at once and still be opened.
QString UrlKodla(const QString &text);
