#pragma once

#include "AktarimTuru.h"

// import substitutes: pairs of items, by part code, that replace each other although they
// share no OEM number. A pair is kept once, whichever way round a file names it; importing
// it again changes nothing.
class MuadilAktarimi : public AktarimTuru {
public:
    QList<Sutun> sutunlar() const override;
    QString anahtar(const AktarimSatiri &satir) const override;
    Sonuc yaz(const QSqlDatabase &db, const QList<AktarimSatiri> &satirlar) override;
};
