#pragma once

#include <QString>

// The program's version as the build gives it (the project's version): the whole number that
// the client compares with the version the server expects, and the full text that --version
// and the packages show.
int ProgramSurumu();
QString ProgramSurumuMetni();
