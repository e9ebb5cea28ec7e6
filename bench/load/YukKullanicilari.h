#pragma once

#include "YukKullanicisi.h"

class Veritabani;

// The load test's users in the database: dealers YUKB0001... and representatives
// YUKT0001... (password 1234, computer YUK-<name>), made on the first run that needs them.
// Every dealer has a customer of its own; every representative works for all customers but
// is given `temsilciCarisi` customers that neither a dealer nor another representative of
// the run uses. Throws VeritabaniHatasi when the demo has too few customers.
namespace YukKullanicilari {

QList<YukKullanicisi> hazirla(const Veritabani &vt, int bayi, int temsilci, int temsilciCarisi);

} // namespace YukKullanicilari
