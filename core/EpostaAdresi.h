#pragma once

#include <QString>

// A plain e-mail address (name@domain.tld), as forms and the mail settings take it; nothing
// that could carry a second address or a header.
bool EpostaAdresiMi(const QString &metin);
