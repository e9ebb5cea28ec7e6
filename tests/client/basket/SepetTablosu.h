#pragma once

#include <DataTable.h>

#include <QByteArray>
#include <QJsonArray>
#include <QList>

// Basket answers as SepetVer2 sends them, for the basket tests against a scripted server.
struct SepetSatiri {
    int sec = 1;
    double tutar = 0;
    double indirim = 0;
    double vergi = 0;
    int miktar = 1;
};

class SepetTablosu {
public:
    // Line n has SIRANO 10 + n, STOKNO 100 + n, BARKOD "B<n>" and STOKADI "ÜRÜN <n>".
    static DataTable Yap(const QList<SepetSatiri> &satirlar);
    static QByteArray Cevap(const DataTable &tablo);
    // The inputs of a scripted call as sent.
    static QJsonArray Girdiler(const QByteArray &govde);
};
