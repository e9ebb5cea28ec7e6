#pragma once

#include "FileDialog.h"

// The platform's own modal save dialog.
class SystemFileDialog : public FileDialog {
public:
    QString getSaveFileName(QWidget *parent, const QString &filter) override;
};
