/*
 * Builds a placeholder tab page: one grid with the given object name, bound to the page's own
 * empty table, filling the page edge to edge with its footer shown.
 */
#include "BosSayfa.h"

#include <DataGrid.h>

#include <QVBoxLayout>

BosSayfa::BosSayfa(SayfaBaglami &baglam, const SayfaTanimi &tanim, const QString &gridAdi)
    : SekmeSayfasi(baglam, tanim) {
    auto *grid = new DataGrid(this);
    grid->setObjectName(gridAdi);
    grid->setTable(&tablo);
    grid->setFooterVisible(true);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(grid);
}
