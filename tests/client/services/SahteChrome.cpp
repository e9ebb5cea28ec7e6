/*
 * Writes a shell script at kok + yer that records its arguments one per line in a file named after
 * itself plus ".args". Tests can then ask whether it ran and read what it got, waiting up to five
 * seconds.
 */
#include "SahteChrome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

SahteChrome::SahteChrome(const QString &kok, const QString &yer) {
    const QString yol = kok + yer;
    QDir().mkpath(QFileInfo(yol).path());
    QFile betik(yol);
    // When the script can't be written, m_kayit stays empty, so hazir() reports false and
    // calistiMi looks for an empty path.
    if (!betik.open(QIODevice::WriteOnly))
        return;
    // Written whole, then moved into place, so that a reader never sees half of it.
    betik.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args.tmp\" && mv \"$0.args.tmp\" "
                "\"$0.args\"\n");
    betik.close();
    // The owner's execute bit is needed for the script to be started by its path.
    betik.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_kayit = yol + QStringLiteral(".args");
    // Only a record written after this point counts as a start.
    QFile::remove(m_kayit); // of an earlier start
}

QStringList SahteChrome::argumanlar() const {
    // Polls until the record exists; after 5000 ms without it, the result is empty.
    if (!QTest::qWaitFor([this] { return calistiMi(); }, 5000))
        return {};
    QFile kayit(m_kayit);
    if (!kayit.open(QIODevice::ReadOnly))
        return {};
    // Empty lines are skipped, so an empty argument leaves no entry.
    return QString::fromUtf8(kayit.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool SahteChrome::calistiMi() const {
    return QFile::exists(m_kayit);
}
