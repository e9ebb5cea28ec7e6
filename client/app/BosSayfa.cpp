#include "BosSayfa.h"

#include <DataGrid.h>

#include <QMenu>
#include <QVBoxLayout>

BosSayfa::BosSayfa(SayfaBaglami &baglam, const SayfaTanimi &tanim, const QString &gridAdi,
                   const QString &menuAdi, std::initializer_list<MenuGirdisi> menu)
    : SekmeSayfasi(baglam, tanim)
    , grid(new DataGrid(this)) {
    grid->setObjectName(gridAdi);
    grid->setTable(&tablo);
    grid->setFooterVisible(true);
    if (menu.size() > 0) {
        QMenu *acilir = MenuKur(this, menuAdi, menu);
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, acilir](const QPoint &yer) {
                    acilir->popup(grid->viewport()->mapToGlobal(yer));
                });
    }
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(grid);
}
