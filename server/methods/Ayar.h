#pragma once

#include <QSqlDatabase>
#include <QString>

// A setting of the system from the AYAR table; empty when it is not set.
QString ayarOku(const QSqlDatabase &db, const QString &anahtar);
