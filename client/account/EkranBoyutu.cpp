/*
 * Sizes windows from their screen's full geometry (taskbar included, not the available area),
 * taking the primary screen when the window has none.
 */
#include "EkranBoyutu.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QRect EkranAlani(const QWidget &pencere) {
    const QScreen *ekran = pencere.screen() ? pencere.screen() : QGuiApplication::primaryScreen();
    return ekran->geometry();
}

void EkranaGoreBoyutla(QWidget &pencere, int yan, int alt) {
    const QRect alan = EkranAlani(pencere);
    pencere.resize(alan.width() - 2 * yan, alan.height() - alt);
}
