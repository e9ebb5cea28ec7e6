#pragma once

#include "AktarimTuru.h"

#include <QStringList>

#include <memory>

class Veritabani;

// The kinds of import by their command-line names.
namespace AktarimTurleri {

// items, stock, prices, customers, reps, users, documents, order-states, pictures,
// substitutes.
QStringList adlar();
// The kind of that name for a file with these headers (prices has a layout for conditions
// and one for campaigns); nullptr for an unknown name.
std::unique_ptr<AktarimTuru> olustur(const QString &ad, const QStringList &basliklar,
                                     const Veritabani &vt);

} // namespace AktarimTurleri
