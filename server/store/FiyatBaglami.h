#pragma once

#include <QDate>

// For whom prices are made: the customer whose price conditions apply (0: none, list prices),
// the role of the user who asks (MusteriTipi: 1 and 2 sales representatives, who also see
// stock and order quantities; 4 a customer without campaigns) and the day that decides which
// conditions and campaigns are valid.
struct FiyatBaglami {
    int carino = 0;
    int musteriTipi = 0;
    QDate bugun = QDate::currentDate();

    bool temsilciMi() const { return musteriTipi == 1 || musteriTipi == 2; }
    bool kampanyaGorurMu() const { return musteriTipi != 4; }
};
