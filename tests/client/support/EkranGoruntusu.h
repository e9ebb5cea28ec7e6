#pragma once

#include <QString>

class QWidget;

// For the tools that grab windows into PNG files for a look by eye.

// The folder named by GORUNTU_KLASORU, else the temporary one.
QString GoruntuKlasoru();

// Grabs `w` into `ad`.png in that folder and writes out the file's path.
void GoruntuKaydet(QWidget &w, const QString &ad);
