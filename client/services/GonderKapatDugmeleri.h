#pragma once

class QHBoxLayout;
class QPushButton;
class QWidget;

// The request windows' buttons: "Gönder" `Button2` on the left as the window's main button,
// "Kapat" `Button1` on the right. Enter in a field presses neither. Makes both on `pencere`
// and returns their row; the window connects them.
QHBoxLayout *GonderKapatDugmeleri(QWidget *pencere, QPushButton *&gonder, QPushButton *&kapat);
