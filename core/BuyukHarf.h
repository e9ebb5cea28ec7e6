#pragma once

#include <QString>

// The login's names and passwords as the client sends them: every letter in upper case, by
// Unicode's rule without a locale (i and ı both become I; ş Ş, ç Ç, ğ Ğ, ö Ö, ü Ü). Whatever
// stores a name or a password for the login to match uses this same rule.
QString BuyukHarfeCevir(const QString &metin);
