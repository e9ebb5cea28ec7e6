#pragma once

#include "DemoCari.h"
#include "DemoRastgele.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>

// Sales representatives, fifty customers or more with their cards and price conditions, the
// users BAYI (role 0), DEPO (3), KAMPANYASIZ (4), TEMSILCI (1), YETKILI (2) and the inactive
// PASIF, all with the password 1234, and a computer registration DEMO-<user> for each.
class DemoCariler {
public:
    static constexpr int SaticiSayisi = 4;

    DemoCariler(const DemoRastgele &rastgele, QDate bugun, int cariSayisi);

    QList<DemoCari> yaz(const QSqlDatabase &db) const;

private:
    QList<DemoCari> carileriYaz(const QSqlDatabase &db) const;
    void saticilariYaz(const QSqlDatabase &db) const;
    void kullanicilariYaz(const QSqlDatabase &db, QList<DemoCari> &cariler) const;
    void kosullariYaz(const QSqlDatabase &db, const QList<DemoCari> &cariler) const;

    DemoRastgele m_rastgele;
    QDate m_bugun;
    int m_cariSayisi;
};
