#pragma once

#include <QString>
#include <QStringList>

// A stand-in for Chrome, so that no real browser starts in a test: a script at `yer` under
// the folder `kok` (as ChromeYolu looks there) that writes the arguments it was started
// with to a file beside it.
class SahteChrome {
public:
    SahteChrome(const QString &kok, const QString &yer);

    bool hazir() const { return !m_kayit.isEmpty(); }
    // The arguments of its start, one each; waits for them a few seconds. Empty when it was
    // not started.
    QStringList argumanlar() const;
    bool calistiMi() const;

private:
    QString m_kayit;
};
