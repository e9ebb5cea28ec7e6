#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;

// The request windows' check of a required field: when its text, trimmed, is empty, the
// field's text is selected, the field gets the focus and the warning is shown with an OK
// button. True when the field was empty.
bool BosAlanUyar(QLineEdit *alan, const QString &mesaj);
bool BosAlanUyar(QPlainTextEdit *alan, const QString &mesaj);
