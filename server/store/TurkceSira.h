#pragma once

#include <QList>
#include <QVariantList>

#include <initializer_list>

class Sorgu;

// The rows left in a query, in Turkish alphabetical order (C Ç ... I İ ... O Ö ... S Ş ...
// U Ü) of the texts in the columns `sutunlar`, the first deciding first, which neither
// database gives by itself; rows equal in them keep the query's order.
QList<QVariantList> turkceSirala(Sorgu &s, std::initializer_list<int> sutunlar);
