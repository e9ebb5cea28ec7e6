/*
 * Opens the Qt file dialogs with no caption, starting in the folder BelgelerKlasoru returns; a
 * cancel gives an empty string.
 */
#include "SystemFileDialog.h"

#include <UserPaths.h>

#include <QFileDialog>

QString SystemFileDialog::getSaveFileName(QWidget *parent, const QString &filter) {
    return QFileDialog::getSaveFileName(parent, QString(), BelgelerKlasoru(), filter);
}

QString SystemFileDialog::getOpenFileName(QWidget *parent, const QString &filter) {
    return QFileDialog::getOpenFileName(parent, QString(), BelgelerKlasoru(), filter);
}
