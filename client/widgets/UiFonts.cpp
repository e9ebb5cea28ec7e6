#include "UiFonts.h"

#include <QStringList>

QFont UiFonts::tahoma(int pixelSize, bool bold) {
    return make(QStringLiteral("Tahoma"), pixelSize, bold);
}

QFont UiFonts::arial(int pixelSize, bool bold) {
    return make(QStringLiteral("Arial"), pixelSize, bold);
}

QFont UiFonts::make(const QString &family, int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
