/*
 * Gives out the version number and text the build supplies as macros.
 */
#include "ProgramSurumu.h"

int ProgramSurumu() {
    return VARNEL_SURUM;
}

QString ProgramSurumuMetni() {
    return QStringLiteral(VARNEL_SURUM_METNI);
}
