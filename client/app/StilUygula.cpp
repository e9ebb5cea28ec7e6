/*
 * Applies the Fusion style, then reads the stylesheet from the resources and applies it to the
 * application.
 */
#include "StilUygula.h"

#include <QApplication>
#include <QFile>

bool StilUygula(QApplication &uygulama) {
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFile sayfa(QStringLiteral(":/tunakar.qss"));
    if (!sayfa.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    uygulama.setStyleSheet(QString::fromUtf8(sayfa.readAll()));
    return true;
}
