#pragma once

#include "FileDialog.h"

// The platform's own modal file dialogs, opened in the user's documents folder.
class SystemFileDialog : public FileDialog {
public:
    QString getSaveFileName(QWidget *parent, const QString &filter) override;
    QString getOpenFileName(QWidget *parent, const QString &filter) override;
};
