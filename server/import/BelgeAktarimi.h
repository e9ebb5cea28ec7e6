#pragma once

#include "AktarimTuru.h"

// import documents: what the statement, invoice and payment windows show, by document number.
// A sales invoice or return is one row per line; a payment (tahsilat, tediye) and an opening
// balance (devir) are one row each. Every document also writes its line in the customer's
// ledger, and an invoice its items' stock movements. A document imported again with other
// contents replaces the stored one.
class BelgeAktarimi : public AktarimTuru {
public:
    QList<Sutun> sutunlar() const override;
    QString anahtar(const AktarimSatiri &satir) const override;
    bool cokSatirli() const override { return true; }
    Sonuc yaz(const QSqlDatabase &db, const QList<AktarimSatiri> &satirlar) override;
};
