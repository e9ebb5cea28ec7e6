#pragma once

#include <QFont>

// The designed fonts by pixel size, falling back to a sans font where they are not installed.
class UiFonts {
public:
    static QFont tahoma(int pixelSize, bool bold = false);
    static QFont arial(int pixelSize, bool bold = false);
    // A style sheet rule that gives the widget of that name this font, so that the font holds
    // under the application's style sheet, whose own rule would win over QWidget::setFont.
    static QString styleRule(const QString &objectName, const QFont &font);

private:
    static QFont make(const QString &family, int pixelSize, bool bold);
};
