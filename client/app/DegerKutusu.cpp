/*
 * Lays out a titled group box as a two-column grid of caption and value labels. The constructor
 * sets the look and gives the value column all extra width. Each Satir call appends one row at the
 * index held in `satirSayisi`, so rows appear in call order.
 */
#include "DegerKutusu.h"

#include <QGridLayout>
#include <QLabel>

DegerKutusu::DegerKutusu(const QString &baslik, QWidget *parent)
    : QGroupBox(baslik, parent)
    , izgara(new QGridLayout(this)) {
    // The look travels with the box, so that it holds under the application's style sheet.
    setStyleSheet(QStringLiteral(
        "DegerKutusu { font-weight: bold; } QLabel[deger=\"true\"] { color: #162c56; }"));
    izgara->setContentsMargins(10, 4, 10, 4);
    izgara->setVerticalSpacing(2);
    izgara->setColumnStretch(1, 1);
}

QLabel *DegerKutusu::Satir(const char *baslik, const char *ad) {
    auto *deger = new QLabel(this);
    deger->setObjectName(QLatin1String(ad));
    // This property is what the box's style-sheet rule QLabel[deger="true"] matches to colour the
    // value.
    deger->setProperty("deger", true);
    auto *yazi = new QLabel(QString::fromUtf8(baslik), this);
    yazi->setBuddy(deger);
    izgara->addWidget(yazi, satirSayisi, 0);
    izgara->addWidget(deger, satirSayisi++, 1);
    return deger;
}
