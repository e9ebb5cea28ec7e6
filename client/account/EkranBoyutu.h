#pragma once

#include <QRect>

class QWidget;

// The geometry of the screen the window is on (the primary one before it is placed).
QRect EkranAlani(const QWidget &pencere);

// Sizes a detail window from its screen: `yan` pixels short of the screen's width on each
// side and `alt` pixels short of its height. Qt centres a dialog over its owner when shown.
void EkranaGoreBoyutla(QWidget &pencere, int yan, int alt);
