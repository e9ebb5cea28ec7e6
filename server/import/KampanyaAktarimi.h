#pragma once

#include "AktarimTuru.h"

// import prices, the campaigns' layout: a campaign by its name, with its days, and the
// campaign price of each of its items. The rows of one campaign are one record.
class KampanyaAktarimi : public AktarimTuru {
public:
    QList<Sutun> sutunlar() const override;
    QString anahtar(const AktarimSatiri &satir) const override;
    bool cokSatirli() const override { return true; }
    Sonuc yaz(const QSqlDatabase &db, const QList<AktarimSatiri> &satirlar) override;
};
