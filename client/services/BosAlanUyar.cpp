/*
 * The line-edit and plain-text overloads share one empty-field check through a template. The
 * template only needs the field's selectAll and setFocus.
 */
#include "BosAlanUyar.h"

#include <MesajGoster.h>

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

template <class Alan> bool Uyar(Alan *alan, const QString &metin, const QString &mesaj) {
    // Text made only of spaces counts as empty.
    if (!metin.trimmed().isEmpty())
        return false;
    alan->selectAll();
    alan->setFocus();
    MesajGoster(mesaj, MsgDlgType::Warning, {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
    return true;
}

} // namespace

bool BosAlanUyar(QLineEdit *alan, const QString &mesaj) {
    return Uyar(alan, alan->text(), mesaj);
}

bool BosAlanUyar(QPlainTextEdit *alan, const QString &mesaj) {
    return Uyar(alan, alan->toPlainText(), mesaj);
}
