#pragma once

#include "AktarimTuru.h"

// import prices, the conditions' layout: the four discount rates of a customer (Cari Kodu) or
// of every customer of a price class (Fiyat Sınıfı), for one item, a brand and/or a main
// group, or everything, valid from a day to a day. A row is known by whose, what and from
// when; the most specific condition valid on a day is the one that prices.
class KosulAktarimi : public AktarimTuru {
public:
    QList<Sutun> sutunlar() const override;
    QString anahtar(const AktarimSatiri &satir) const override;
    Sonuc yaz(const QSqlDatabase &db, const QList<AktarimSatiri> &satirlar) override;
};
