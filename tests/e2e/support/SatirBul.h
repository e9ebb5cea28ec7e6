#pragma once

#include <DataTable.h>

#include <QStringView>
#include <QVariant>

// The first row of `t` whose field `alan` holds `deger`, numbers compared by value; -1 when
// no row does.
int SatirBul(const DataTable &t, QStringView alan, const QVariant &deger);
