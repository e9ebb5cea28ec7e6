/*
 * Saves a grab of a widget as a PNG in GORUNTU_KLASORU, or in the temporary folder when that is
 * unset or empty, and prints the path with qInfo so the file can be found.
 */
#include "EkranGoruntusu.h"

#include <QDir>
#include <QWidget>

QString GoruntuKlasoru() {
    const QString klasor = qEnvironmentVariable("GORUNTU_KLASORU");
    return klasor.isEmpty() ? QDir::tempPath() : klasor;
}

void GoruntuKaydet(QWidget &w, const QString &ad) {
    const QString yol = GoruntuKlasoru() + u'/' + ad + QStringLiteral(".png");
    w.grab().save(yol);
    qInfo("%s", qPrintable(yol));
}
