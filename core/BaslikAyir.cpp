/*
 * Splits a caption at its first '=' into a leading count and a title.
 */
#include "BaslikAyir.h"

namespace {
constexpr qsizetype enUzunBaslik = 100;
}

TSonuc BaslikAyir(const QString &baslik) {
    TSonuc sonuc{0, baslik};
    const qsizetype esittir = baslik.indexOf(u'=');
    if (esittir < 0)
        return sonuc;
    sonuc.baslik = baslik.mid(esittir + 1, enUzunBaslik);
    // With "=Sepet" the count text is empty, and it reads as 0.
    sonuc.sayi = baslik.left(esittir).toInt();
    return sonuc;
}
