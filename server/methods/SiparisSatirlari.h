#pragma once

#include "SatirTablosu.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// Order lines with their order, customer, item and delivery, read for the order detail, the
// open balances and the order lines of an item. The condition is over the aliases ss (the
// line), o (its order) and s (its item); rows come in order date, then line order. The
// basket line that was ordered is the row's sirano.
namespace SiparisSatirlari {

QList<BelgeSatiri> oku(const QSqlDatabase &db, const QString &kosul, const QVariantList &degerler);

} // namespace SiparisSatirlari
