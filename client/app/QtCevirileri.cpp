/*
 * Installs Qt's own `qtbase` translations for the current locale, for example `qtbase_tr.qm` from
 * Qt's translations path, owned by the application.
 */
#include "QtCevirileri.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool QtCevirileriniYukle(QCoreApplication &uygulama) {
    auto *ceviri = new QTranslator(&uygulama);
    if (!ceviri->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete ceviri;
        return false;
    }
    return QCoreApplication::installTranslator(ceviri);
}
