#pragma once

#include "FileDialog.h"

// The platform's own modal save dialog, opened in the user's documents folder.
class SystemFileDialog : public FileDialog {
public:
    QString getSaveFileName(QWidget *parent, const QString &filter) override;
};
