/*
 * A right-aligned line edit whose text is regenerated from its number. value() strips the text
 * down to digits and locale separators, parses it, caps it at the maximum and passes it through
 * Yuvarla. setValue writes the number back through formatFloat with the display format. Finishing
 * an edit, changing the format and setting a maximum all make this read-then-write round trip.
 */
#include "CurrencyEdit.h"

#include <FormatFloat.h>
#include <Yuvarla.h>

#include <QLocale>

#include <algorithm>

namespace {

// The number in the text, without what the display format writes around it ("TL").
QString numberPart(const QString &text, const QLocale &locale) {
    QString number;
    // Any other character, such as the letters of a currency suffix, is dropped.
    for (const QChar c : text) {
        if (c.isDigit() || locale.decimalPoint().contains(c) || locale.groupSeparator().contains(c)
            || locale.negativeSign().contains(c))
            number += c;
    }
    return number;
}

} // namespace

CurrencyEdit::CurrencyEdit(QWidget *parent)
    : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::editingFinished, this, &CurrencyEdit::reformat);
    setValue(0);
}

double CurrencyEdit::value() const {
    const QLocale locale;
    bool ok = false;
    const double sayi = locale.toDouble(numberPart(text(), locale), &ok);
    if (!ok)
        return 0.0;
    return Yuvarla(m_maximum ? std::min(sayi, *m_maximum) : sayi);
}

void CurrencyEdit::setValue(double value) {
    if (m_maximum)
        value = std::min(value, *m_maximum);
    setText(formatFloat(m_displayFormat, Yuvarla(value), QLocale()));
}

void CurrencyEdit::setDisplayFormat(const QString &format) {
    const double current = value();
    m_displayFormat = format;
    setValue(current);
}

void CurrencyEdit::setMaximum(double maximum) {
    m_maximum = maximum;
    reformat();
}

void CurrencyEdit::reformat() {
    setValue(value());
}
