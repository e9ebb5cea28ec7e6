#pragma once

#include <QFont>

// The designed fonts by pixel size, falling back to a sans font where they are not installed.
class UiFonts {
public:
    static QFont tahoma(int pixelSize, bool bold = false);
    static QFont arial(int pixelSize, bool bold = false);

private:
    static QFont make(const QString &family, int pixelSize, bool bold);
};
