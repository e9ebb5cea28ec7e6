/*
 * Returns the installed dialog when one is set, else a single system dialog built on first use.
 */
#include "FileDialog.h"

#include "SystemFileDialog.h"

namespace {
FileDialog *installed = nullptr;
}

FileDialog &FileDialog::current() {
    static SystemFileDialog system;
    return installed ? *installed : static_cast<FileDialog &>(system);
}

void FileDialog::install(FileDialog *dialog) {
    installed = dialog;
}
