#pragma once

#include "TabloAktarimi.h"

// import order-states: what the accounting system did with the orders it took, line by line
// (by the line number of the export): quantities delivered and struck out, and the order's
// state.
class SiparisDurumuAktarimi : public TabloAktarimi {
public:
    SiparisDurumuAktarimi();

    QList<Sutun> sutunlar() const override;

protected:
    void denetle(const QSqlDatabase &db, const AktarimSatiri &satir, QVariantMap &kayit,
                 const QVariantMap &saklanan) const override;
    bool ekYaz(const QSqlDatabase &db, const AktarimSatiri &satir, qint64 kimlik) override;
    QString kimlikSutunu() const override { return QStringLiteral("IDNO"); }
};
