/*
 * Builds a menu owned by `sahip` from its entries, each a captioned action or, without a caption,
 * a separator, each named for lookup.
 */
#include "MenuKur.h"

#include <QMenu>

QMenu *MenuKur(QWidget *sahip, const QString &ad, std::initializer_list<MenuGirdisi> girdiler) {
    auto *menu = new QMenu(sahip);
    menu->setObjectName(ad);
    for (const MenuGirdisi &girdi : girdiler) {
        QAction *eylem =
            girdi.yazi ? menu->addAction(QString::fromUtf8(girdi.yazi)) : menu->addSeparator();
        eylem->setObjectName(QLatin1String(girdi.ad));
    }
    return menu;
}
