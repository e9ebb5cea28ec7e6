/*
 * Gives a line edit that holds a whole number within a range. Its validator lets the user type at
 * most nine digits, with no sign. value() reads the text against the range that setRange last set,
 * and setValue clamps to that range before writing.
 */
#include "IntegerEdit.h"

#include <QRegularExpressionValidator>

#include <algorithm>

namespace {
// Digits only, as many as a whole number holds.
constexpr int MaxDigits = 9;
} // namespace

IntegerEdit::IntegerEdit(QWidget *parent)
    : QLineEdit(parent) {
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(MaxDigits)), this));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void IntegerEdit::setRange(int minimum, int maximum) {
    m_minimum = minimum;
    // A maximum below the minimum collapses to the minimum, so setRange(10, 5) gives the range 10
    // to 10.
    m_maximum = std::max(minimum, maximum);
}

std::optional<int> IntegerEdit::value() const {
    bool ok = false;
    const int number = text().toInt(&ok);
    if (!ok || number < m_minimum || number > m_maximum)
        return std::nullopt;
    return number;
}

void IntegerEdit::setValue(int value) {
    setText(QString::number(std::clamp(value, m_minimum, m_maximum)));
}
