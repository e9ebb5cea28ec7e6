/*
 * Writes a list of lines as comma-joined text, quoting only the lines that need it, and parses
 * that text back. fromCommaText walks the text with one index, which readQuoted and readPlain each
 * move past their item, and skipBlanks then moves past the blanks around the commas.
 */
#include "CommaText.h"

namespace {

bool isBlank(QChar c) {
    // Every code unit up to and including the space counts as blank, control characters among
    // them.
    return c.unicode() <= u' ';
}

bool needsQuotes(const QString &line) {
    for (QChar c : line) {
        if (isBlank(c) || c == u',' || c == u'"')
            return true;
    }
    return false;
}

QString quoted(const QString &line) {
    QString text = line;
    text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

qsizetype skipBlanks(QStringView text, qsizetype i) {
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i;
}

// Reads the quoted item that starts at `i`; leaves `i` past its closing quote.
QString readQuoted(QStringView text, qsizetype &i) {
    QString item;
    // A quote that is never closed makes the item take the rest of the text.
    for (++i; i < text.size(); ++i) {
        if (text[i] != u'"') {
            item += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == u'"') {
            item += u'"';
            ++i;
        } else {
            ++i;
            break;
        }
    }
    return item;
}

QString readPlain(QStringView text, qsizetype &i) {
    const qsizetype start = i;
    while (i < text.size() && !isBlank(text[i]) && text[i] != u',')
        ++i;
    return text.sliced(start, i - start).toString();
}

} // namespace

QString toCommaText(const QStringList &lines) {
    QStringList written;
    written.reserve(lines.size());
    for (const QString &line : lines)
        written.append(needsQuotes(line) ? quoted(line) : line);
    return written.join(u',');
}

QStringList fromCommaText(QStringView text) {
    QStringList lines;
    qsizetype i = skipBlanks(text, 0);
    while (i < text.size()) {
        lines.append(text[i] == u'"' ? readQuoted(text, i) : readPlain(text, i));
        i = skipBlanks(text, i);
        if (i < text.size() && text[i] == u',') {
            // A comma that is the very last character adds one more empty item, so "a," reads as
            // "a" and an empty line.
            if (i + 1 == text.size())
                lines.append(QString());
            i = skipBlanks(text, i + 1);
        }
    }
    return lines;
}
