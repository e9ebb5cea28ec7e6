/*
 * Creates "Gönder" and "Kapat" on the window and hands them back through the reference parameters.
 * Lays them out at the two ends of one row.
 */
#include "GonderKapatDugmeleri.h"

#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout *GonderKapatDugmeleri(QWidget *pencere, QPushButton *&gonder, QPushButton *&kapat) {
    gonder = new QPushButton(QString::fromUtf8("Gönder"), pencere);
    gonder->setObjectName(QStringLiteral("Button2"));
    gonder->setProperty("birincil", true);
    kapat = new QPushButton(QStringLiteral("Kapat"), pencere);
    kapat->setObjectName(QStringLiteral("Button1"));
    // The row has no parent. The caller adds it to a layout, which then owns it.
    auto *satir = new QHBoxLayout;
    for (QPushButton *dugme : {gonder, kapat}) {
        dugme->setAutoDefault(false);
        dugme->setMinimumSize(100, 32);
    }
    satir->addWidget(gonder);
    satir->addStretch();
    satir->addWidget(kapat);
    return satir;
}
