/*
 * Points HOME and XDG_CONFIG_HOME into the temporary folder and routes file URLs given to the
 * desktop to dosyaAc, which records them.
 */
#include "EvKlasoru.h"

#include <QDesktopServices>

EvKlasoru::EvKlasoru() {
    qputenv("HOME", m_klasor.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_klasor.filePath(QStringLiteral(".config")).toUtf8());
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "dosyaAc");
}

EvKlasoru::~EvKlasoru() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void EvKlasoru::dosyaAc(const QUrl &adres) {
    acilanlar << adres;
}
