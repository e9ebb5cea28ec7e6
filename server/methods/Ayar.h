#pragma once

#include "FirmaBilgisi.h"

#include <QSqlDatabase>
#include <QString>

// A setting of the system from the AYAR table; empty when it is not set.
QString ayarOku(const QSqlDatabase &db, const QString &anahtar);

// The firm's details for the head of its documents; a firm that has not set its name is
// called by the product's.
FirmaBilgisi firmaOku(const QSqlDatabase &db);
