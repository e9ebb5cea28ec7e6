/*
 * Resolves the client's folders and files from QStandardPaths, creating folders only where the
 * caller asks for one. It also finds a Chrome or Chromium binary by testing fixed places in turn.
 */
#include "UserPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString createdFolder(const QString &path) {
    // The result of mkpath is not checked, so a folder that cannot be made still yields its path.
    QDir().mkpath(path);
    return path;
}

QString settingsFolderPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/varnelb2b");
}

} // namespace

QString BelgelerKlasoru() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty documents location is returned as is, without calling mkpath on it.
    return documents.isEmpty() ? documents : createdFolder(documents);
}

QString AyarKlasoru() {
    return createdFolder(settingsFolderPath());
}

// Reading the settings must not create folders (the server reads the alias table too).
QString IstemciAyarDosyasi() {
    // Built from the same path as AyarKlasoru, but without createdFolder.
    return settingsFolderPath() + QStringLiteral("/varnelb2b.ini");
}

QString ChromeYolu(const QString &root) {
    const QStringList places{
        QStringLiteral("/usr/bin/google-chrome-stable"),
        QStringLiteral("/usr/bin/google-chrome"),
        QStringLiteral("/opt/google/chrome/chrome"),
        QStringLiteral("/usr/bin/chromium"),
        QStringLiteral("/usr/bin/chromium-browser"),
        QStringLiteral("/snap/bin/chromium"),
        QStringLiteral("/var/lib/flatpak/exports/bin/com.google.Chrome"),
        QDir::homePath() + QStringLiteral("/.local/share/flatpak/exports/bin/com.google.Chrome"),
    };
    for (const QString &place : places) {
        // root is put in front of each absolute place, so with root "/tmp/x" the first test is
        // /tmp/x/usr/bin/google-chrome-stable. The first executable file found wins.
        const QFileInfo program(root + place);
        if (program.isFile() && program.isExecutable())
            return program.filePath();
    }
    return QString();
}
