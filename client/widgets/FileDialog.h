#pragma once

#include <QString>

class QWidget;

// The file dialogs as code sees them, so tests can answer them: "the next dialog returns
// this file". current() is the installed dialog, the system's when none is installed.
class FileDialog {
public:
    virtual ~FileDialog() = default;

    // The chosen file, or an empty string when the user cancels. The filter is in Qt's form,
    // e.g. "Excel Dosyası (*.xlsx)".
    virtual QString getSaveFileName(QWidget *parent, const QString &filter) = 0;
    // An existing file to read; empty when the user cancels.
    virtual QString getOpenFileName(QWidget *parent, const QString &filter) = 0;

    static FileDialog &current();
    // nullptr puts the system's dialog back; the caller keeps ownership.
    static void install(FileDialog *dialog);
};
