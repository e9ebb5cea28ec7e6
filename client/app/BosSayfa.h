#pragma once

#include "SekmeSayfasi.h"

#include <DataTable.h>

class DataGrid;

// A tab page whose own class has not joined the main window yet: its named grid, empty.
class BosSayfa : public SekmeSayfasi {
    Q_OBJECT
public:
    BosSayfa(SayfaBaglami &baglam, const SayfaTanimi &tanim, const QString &gridAdi = QString());

private:
    DataTable tablo;
};
