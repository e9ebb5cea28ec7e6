#pragma once

#include <QLineEdit>

// Stand-in for the currency input field: a number shown with a display format in the user's
// locale ("#,###,##0.00" gives 1.234,50 in Turkish). The field keeps its value at two
// decimals: whatever is written or typed into it reads back as that two-decimal number.
class CurrencyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CurrencyEdit(QWidget *parent = nullptr);

    // The typed text as a two-decimal number; 0 when the text is not a number.
    double value() const;
    void setValue(double value);

    QString displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString &format);

private:
    void reformat();

    QString m_displayFormat = QStringLiteral("#,###,##0.00");
};
