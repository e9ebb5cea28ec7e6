#pragma once

class QApplication;

// The firm's look: the Fusion style with the "tunakar" stylesheet over it. False when the
// stylesheet cannot be read; the application then keeps the plain Fusion look.
bool StilUygula(QApplication &uygulama);
