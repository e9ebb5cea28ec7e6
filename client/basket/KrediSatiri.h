#pragma once

#include <QLabel>

struct KrediRiski;

// The credit line `lblkredi` under the basket's totals and above the confirmation's question:
// the limit and the headroom, red and with the excess when the order goes beyond it, hidden
// when the customer has no limit.
class KrediSatiri : public QLabel {
    Q_OBJECT
public:
    explicit KrediSatiri(QWidget *parent = nullptr);

    // `toplam`: the ticked lines' grand total with VAT.
    void Yaz(const KrediRiski &risk, double toplam);
    bool Asiyor() const { return asiyor; }

private:
    bool asiyor = false;
};
