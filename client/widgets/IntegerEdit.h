#pragma once

#include <QLineEdit>

#include <optional>

// Stand-in for the spin edit of a whole number in a range. What the user types stays as typed:
// the field is never set back to an earlier value, nor cut to its range, when it loses the
// focus; a number out of range or an emptied field simply has no value, so that the one who
// reads it can refuse it and the user sees what was refused.
class IntegerEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit IntegerEdit(QWidget *parent = nullptr);

    void setRange(int minimum, int maximum);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

    // The whole number typed; none when the text is not one within the range.
    std::optional<int> value() const;
    // Writes `value`, brought into the range.
    void setValue(int value);

private:
    int m_minimum = 0;
    int m_maximum = 99;
};
