/*
 * Builds fonts by pixel size from a family list that ends in two sans families, and writes a font
 * as a style sheet rule keyed by object name.
 */
#include "UiFonts.h"

#include <QStringList>

QFont UiFonts::tahoma(int pixelSize, bool bold) {
    return make(QStringLiteral("Tahoma"), pixelSize, bold);
}

QFont UiFonts::arial(int pixelSize, bool bold) {
    return make(QStringLiteral("Arial"), pixelSize, bold);
}

QString UiFonts::styleRule(const QString &objectName, const QFont &font) {
    QStringList families;
    for (const QString &family : font.families())
        families << u'"' + family + u'"';
    // Each family is quoted, so a name with spaces such as Liberation Sans stays whole in the
    // rule. pixelSize is -1 for a font sized in points.
    return QStringLiteral("#%1 { font-family: %2; font-size: %3px; font-weight: %4; }")
        .arg(objectName, families.join(QStringLiteral(", ")))
        .arg(font.pixelSize())
        .arg(font.bold() ? QStringLiteral("bold") : QStringLiteral("normal"));
}

QFont UiFonts::make(const QString &family, int pixelSize, bool bold) {
    QFont font;
    // Qt tries the families in order, so the named one wins where it is installed; the sans style
    // hint covers the case where none is.
    font.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
