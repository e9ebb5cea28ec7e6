#pragma once

#include "MessageDialogTypes.h"

#include <QString>

// The modal message box with a Turkish caption by type ("Uyarı", "Hata", "Bilgi", "Soru"; a
// custom type shows the application title), Turkish button texts and the given default
// button focused; a default button that is not shown is ignored. The help context is not
// used. Returns the pressed button's result (mrOk, mrYes, mrNo, ...).
int MesajGoster(const QString &mesaj, MsgDlgType tip, MsgDlgButtons dugmeler, int yardimBaglami,
                MsgDlgBtn varsayilan);
