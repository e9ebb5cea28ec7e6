#include "CurrencyEdit.h"

#include <FormatFloat.h>
#include <Yuvarla.h>

#include <QLocale>

CurrencyEdit::CurrencyEdit(QWidget *parent)
    : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::editingFinished, this, &CurrencyEdit::reformat);
    setValue(0);
}

double CurrencyEdit::value() const {
    const QString yazi = text().trimmed();
    bool ok = false;
    const double sayi = QLocale().toDouble(yazi, &ok);
    return ok ? Yuvarla(sayi) : 0.0;
}

void CurrencyEdit::setValue(double value) {
    setText(formatFloat(m_displayFormat, Yuvarla(value), QLocale()));
}

void CurrencyEdit::setDisplayFormat(const QString &format) {
    const double current = value();
    m_displayFormat = format;
    setValue(current);
}

void CurrencyEdit::reformat() {
    setValue(value());
}
