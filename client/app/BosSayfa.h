#pragma once

#include "MenuKur.h"
#include "SekmeSayfasi.h"

#include <DataTable.h>

class DataGrid;

// A tab page whose own class has not joined the main window yet: its named grid, empty, and
// its designed popup menu with entries that do nothing yet.
class BosSayfa : public SekmeSayfasi {
    Q_OBJECT
public:
    BosSayfa(SayfaBaglami &baglam, const SayfaTanimi &tanim, const QString &gridAdi = QString(),
             const QString &menuAdi = QString(), std::initializer_list<MenuGirdisi> menu = {});

private:
    DataTable tablo;
    DataGrid *grid;
};
