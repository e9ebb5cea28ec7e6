/*
 * Stands in for the desktop while it lives. It registers itself as the QDesktopServices handler
 * for each given scheme, records every address opened through Ac, and unregisters the same schemes
 * when it is destroyed.
 */
#include "AcilanAdresler.h"

#include <QDesktopServices>

AcilanAdresler::AcilanAdresler(const QStringList &turler)
    : turler(turler) {
    for (const QString &tur : turler)
        QDesktopServices::setUrlHandler(tur, this, "Ac");
}

AcilanAdresler::~AcilanAdresler() {
    for (const QString &tur : turler)
        QDesktopServices::unsetUrlHandler(tur);
}

void AcilanAdresler::Ac(const QUrl &adres) {
    adresler << adres;
}
