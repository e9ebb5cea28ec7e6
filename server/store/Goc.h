#pragma once

#include "VeritabaniAdresi.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>

#include <functional>

// One step of the schema: its number and its statements, written once for both back ends
// with the type marks below, plus the statements that only one back end has.
//   {KIMLIK} a generated integer key   {TARIH} a date   {ZAMAN} a date and time
//   {IKILI} binary data
struct Goc {
    int surum = 0;
    QString aciklama;
    QStringList ortak;
    QStringList sqlite;
    QStringList postgresql;
    // Existing rows that the statements cannot convert alone, run after them in the same
    // transaction; may be empty.
    std::function<void(const QSqlDatabase &)> donusum;

    // The statements for one back end, type marks replaced.
    QStringList ifadeler(VeritabaniAdresi::Tur tur) const;

    // Every step, in order; the last one's number is the schema version of this server.
    static const QList<Goc> &hepsi();
};
