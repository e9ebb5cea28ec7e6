/*
 * Formats a double with a display pattern in stages. The pattern is split at semicolons outside
 * quotes into up to three sections, a section is tokenized into placeholders, separators and
 * literals, and layoutOf turns the tokens into integer and decimal limits. RoundedDecimal rounds
 * the value to the maximum decimals, and SectionWriter walks the tokens once, putting digits into
 * the placeholders with the locale's separators. A negative or zero value may switch to the second
 * or third section, which is then tokenized and rounded anew.
 */
#include "FormatFloat.h"

#include "RoundedDecimal.h"

#include <QList>

#include <cmath>

namespace {

enum class TokenKind { Zero, Hash, Comma, Point, Literal };

struct Token {
    TokenKind kind;
    QStringView text;
};

bool isQuote(QChar c) {
    return c == u'\'' || c == u'"';
}

// Index of the closing quote for the quote at `open`, or the end of the text.
qsizetype closingQuote(QStringView text, qsizetype open) {
    // The search looks for the same quote character, so a single quote may enclose a double one;
    // an unclosed quote makes the rest of the text literal.
    const qsizetype close = text.indexOf(text[open], open + 1);
    return close < 0 ? text.size() : close;
}

QList<QStringView> splitSections(QStringView pattern) {
    QList<QStringView> sections;
    qsizetype start = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (isQuote(pattern[i])) {
            i = closingQuote(pattern, i);
        } else if (pattern[i] == u';' && sections.size() < 2) {
            sections.append(pattern.sliced(start, i - start));
            start = i + 1;
        }
    }
    // A trailing semicolon leaves an empty last section, which formatFloat treats as if the
    // section were absent.
    sections.append(pattern.sliced(qMin(start, pattern.size())));
    return sections;
}

QList<Token> tokenize(QStringView section) {
    QList<Token> tokens;
    bool pointSeen = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (isQuote(c)) {
            const qsizetype close = closingQuote(section, i);
            // The literal is the quoted text without its quotes; an unclosed quote takes the rest
            // of the section.
            tokens.append({TokenKind::Literal, section.sliced(i + 1, close - i - 1)});
            i = close;
        } else if (c == u'0') {
            tokens.append({TokenKind::Zero, {}});
        } else if (c == u'#') {
            tokens.append({TokenKind::Hash, {}});
        } else if (c == u',') {
            tokens.append({TokenKind::Comma, {}});
        } else if (c == u'.') {
            // Only the first point separates the decimals; later ones are dropped.
            if (!pointSeen)
                tokens.append({TokenKind::Point, {}});
            pointSeen = true;
        } else {
            // Any other character, such as a letter, a blank or a minus sign, is copied as it
            // stands.
            tokens.append({TokenKind::Literal, section.sliced(i, 1)});
        }
    }
    return tokens;
}

struct Layout {
    int integerPlaceholders = 0;
    int minInteger = 0;
    bool thousands = false;
    bool hasPoint = false;
    int maxDecimals = 0;
    int minDecimals = 0;
};

// Placeholders before the point count as integer places, those after it as decimals; minDecimals
// ends at the last '0' after the point, so "0.0#0" requires three decimals and "0.#0#" two.
Layout layoutOf(const QList<Token> &tokens) {
    Layout layout;
    int firstZero = -1;
    for (const Token &token : tokens) {
        const bool digit = token.kind == TokenKind::Zero || token.kind == TokenKind::Hash;
        if (digit && !layout.hasPoint) {
            if (token.kind == TokenKind::Zero && firstZero < 0)
                firstZero = layout.integerPlaceholders;
            ++layout.integerPlaceholders;
        } else if (digit) {
            ++layout.maxDecimals;
            if (token.kind == TokenKind::Zero)
                layout.minDecimals = layout.maxDecimals;
        } else if (token.kind == TokenKind::Comma && !layout.hasPoint) {
            layout.thousands = true;
        } else if (token.kind == TokenKind::Point) {
            layout.hasPoint = true;
        }
    }
    // Example: "#,##00.00" has five integer placeholders with the first '0' at index 3, so
    // minInteger is 5 - 3 = 2.
    layout.minInteger = firstZero < 0 ? 0 : layout.integerPlaceholders - firstZero;
    return layout;
}

// Writes one section's tokens with the rounded digits in their places.
class SectionWriter {
public:
    SectionWriter(const Layout &layout, const RoundedDecimal &number, const QLocale &locale)
        : m_layout(layout)
        , m_locale(locale)
        , m_integer(number.integerDigits)
        , m_fraction(number.fractionDigits) {
        // Leading zeros make up minInteger, and trailing fraction zeros past minDecimals are
        // dropped so '#' places stay empty: fraction digits "50" with minDecimals 1 become "5".
        if (m_integer.size() < layout.minInteger)
            m_integer.prepend(QByteArray(layout.minInteger - m_integer.size(), '0'));
        while (m_fraction.size() > layout.minDecimals && m_fraction.endsWith('0'))
            m_fraction.chop(1);
    }

    QString write(const QList<Token> &tokens, bool minus) {
        if (minus)
            m_out += u'-';
        for (const Token &token : tokens)
            writeToken(token);
        // With neither a digit placeholder nor a point, the literals are written first and the
        // whole integer part is appended after them.
        if (m_layout.integerPlaceholders == 0 && !m_layout.hasPoint)
            writeIntegerDigits(m_integer.size() - 1, 0);
        return m_out;
    }

private:
    void writeToken(const Token &token) {
        switch (token.kind) {
        case TokenKind::Zero:
        case TokenKind::Hash:
            if (m_inFraction)
                writeFractionDigit();
            else
                writeIntegerPlaceholder();
            break;
        case TokenKind::Point:
            // With no integer placeholders, as in ".00", the whole integer part is written just
            // before the point.
            if (m_layout.integerPlaceholders == 0)
                writeIntegerDigits(m_integer.size() - 1, 0);
            // The point is left out when trimming removed every fraction digit, so "0.##" writes 3
            // as "3".
            if (!m_fraction.isEmpty())
                m_out += m_locale.decimalPoint();
            m_inFraction = true;
            break;
        case TokenKind::Comma:
            // Group separators come from digit positions in writeIntegerDigits, not from where the
            // commas stand in the pattern.
            break;
        case TokenKind::Literal:
            m_out += token.text;
            break;
        }
    }

    // The first placeholder also takes the digits that have no placeholder of their own.
    void writeIntegerPlaceholder() {
        // position is the place value this placeholder stands for, the units being 0. Example:
        // 12345 with "#0": the first placeholder stands for place 1, writes places 4 to 2 ("123")
        // and then place 1 ("4"), and the second writes "5".
        const int position = m_layout.integerPlaceholders - 1 - m_placeholder;
        if (m_placeholder == 0)
            writeIntegerDigits(m_integer.size() - 1, position + 1);
        // A '#' place beyond the number's digits writes nothing; the padding in the constructor
        // already supplied the zeros that '0' places require.
        if (position < m_integer.size())
            writeIntegerDigits(position, position);
        ++m_placeholder;
    }

    // Digits by position from the units (0) upwards, from `high` down to `low`.
    void writeIntegerDigits(qsizetype high, qsizetype low) {
        for (qsizetype position = high; position >= low; --position) {
            // Maps a place value to its index in the most-significant-first digits and writes a
            // separator after every third place, so 1234567 becomes 1,234,567.
            m_out += QLatin1Char(m_integer[m_integer.size() - 1 - position]);
            if (m_layout.thousands && position > 0 && position % 3 == 0)
                m_out += m_locale.groupSeparator();
        }
    }

    void writeFractionDigit() {
        // Places past the trimmed fraction stay empty, so trailing '#' places vanish.
        if (m_decimal < m_fraction.size())
            m_out += QLatin1Char(m_fraction[m_decimal]);
        ++m_decimal;
    }

    const Layout &m_layout;
    const QLocale &m_locale;
    QByteArray m_integer;
    QByteArray m_fraction;
    QString m_out;
    bool m_inFraction = false;
    int m_placeholder = 0;
    int m_decimal = 0;
};

QString nonFiniteText(double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

} // namespace

QString formatFloat(const QString &pattern, double value, const QLocale &locale) {
    if (!std::isfinite(value))
        return nonFiniteText(value);
    const QList<QStringView> sections = splitSections(pattern);
    QList<Token> tokens = tokenize(sections.first());
    Layout layout = layoutOf(tokens);
    // The first section's decimals decide the zero and sign tests: -0.004 with "0.00;(0.00);zero"
    // rounds to zero and picks the third section.
    RoundedDecimal number = RoundedDecimal::of(value, layout.maxDecimals);

    // A value that rounds to zero is never written with a minus sign.
    bool minus = number.negative && !number.isZero();
    int chosen = 0;
    if (number.isZero() && sections.size() > 2 && !sections[2].isEmpty())
        chosen = 2;
    else if (minus && sections.size() > 1 && !sections[1].isEmpty())
        chosen = 1;
    if (chosen != 0) {
        // The chosen section carries its own sign text, so no minus is added, and the value is
        // rounded again with that section's decimals.
        minus = false;
        tokens = tokenize(sections[chosen]);
        layout = layoutOf(tokens);
        number = RoundedDecimal::of(value, layout.maxDecimals);
    }
    return SectionWriter(layout, number, locale).write(tokens, minus);
}
