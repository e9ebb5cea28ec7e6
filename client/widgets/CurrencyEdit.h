#pragma once

#include <QLineEdit>

#include <optional>

// Stand-in for the currency input field: a number shown with a display format in the user's
// locale ("#,###,##0.00" gives 1.234,50 in Turkish; ",0.00 TL" gives 1.234,50 TL). The field
// keeps its value at two decimals: whatever is written or typed into it reads back as that
// two-decimal number, whatever text the format puts around it, and never above its maximum.
class CurrencyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CurrencyEdit(QWidget *parent = nullptr);

    // The typed text as a two-decimal number; 0 when the text is not a number.
    double value() const;
    void setValue(double value);

    QString displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString &format);

    // A larger value reads, and is shown once edited, as the maximum.
    void setMaximum(double maximum);

private:
    void reformat();

    QString m_displayFormat = QStringLiteral("#,###,##0.00");
    std::optional<double> m_maximum;
};
