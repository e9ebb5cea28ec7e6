#pragma once

#include <QString>
#include <QStringList>

// The comma-separated form of a list of lines: a line that holds a blank, a control
// character, a comma or a double quote is written in double quotes with its inner quotes
// doubled, any other line as it is; the lines are joined by commas.
QString toCommaText(const QStringList &lines);

// Reads that form back. Outside quotes a blank ends an item just as a comma does, so a text
// written by toCommaText gives its lines again.
QStringList fromCommaText(QStringView text);
