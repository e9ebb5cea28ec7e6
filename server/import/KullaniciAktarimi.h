#pragma once

#include "TabloAktarimi.h"

// import users: who logs in, by user name: role, customer or representative, the computers
// it logs in from, and for a new user its first password (kept only as a hash). Names and
// passwords are stored in upper case as the client sends them.
class KullaniciAktarimi : public TabloAktarimi {
public:
    KullaniciAktarimi();

    QList<Sutun> sutunlar() const override;
    QVariant anahtarDegeri(const AktarimSatiri &satir) const override;

protected:
    void denetle(const QSqlDatabase &db, const AktarimSatiri &satir, QVariantMap &kayit,
                 const QVariantMap &saklanan) const override;
    bool ekYaz(const QSqlDatabase &db, const AktarimSatiri &satir, qint64 kimlik) override;
    QString kimlikSutunu() const override { return QStringLiteral("SIRANO"); }
};
