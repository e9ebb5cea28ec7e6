#pragma once

#include "DemoRastgele.h"
#include "DemoStok.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>

#include <functional>

// The demo catalogue: items with part codes, one to four OEM numbers shared between the
// brands' equivalent parts, names, brands, vehicle models, groups, prices, stock states,
// new items, pictures for part of them, and campaigns.
class DemoKatalog {
public:
    DemoKatalog(const DemoRastgele &rastgele, QDate bugun);

    // Writes `adet` items with their pictures and campaigns; returns the first active items
    // (at most a few thousand), from which orders and baskets are made.
    QList<DemoStok> yaz(const QSqlDatabase &db, int adet,
                        const std::function<void(int)> &ilerleme) const;

private:
    struct Uyum; // what a part fits: kind, vehicle and OEM numbers, shared by equivalents
    Uyum uyum(qint64 no) const;
    void resimleriYaz(const QSqlDatabase &db, const QList<QPair<qint64, int>> &resimler) const;
    void kampanyalariYaz(const QSqlDatabase &db, const QList<DemoStok> &adaylar) const;

    DemoRastgele m_rastgele;
    QDate m_bugun;
};
