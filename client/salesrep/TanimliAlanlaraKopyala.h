#pragma once

#include <DataTable.h>

#include <QList>

// Takes a server's table into the fields a window declares for it, by name: the window's own
// order and types hold, whatever else the server sends. A declared field that the server's
// table lacks is an error (std::runtime_error naming it), as a window whose fields no longer
// match its server must not show half a report.
DataTable TanimliAlanlaraKopyala(const DataTable &kaynak, const QList<DataColumn> &alanlar);
