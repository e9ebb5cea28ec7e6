#pragma once

#include <QLocale>
#include <QString>

// Formats a number with a display pattern such as "#,###,##0.00", using the locale's
// decimal and thousands separators.
//
// Pattern: '0' is a digit that is always written, '#' a digit written only when needed; the
// leftmost '0' before the point sets the minimum integer digits ("#,##00.00" writes 5.5 as
// 05.50, "#,##.00" writes 0.5 as .50), the '0's and '#'s after the point the minimum and
// maximum decimals. Any ',' before the point turns on thousands separators. Other
// characters, and text in single or double quotes, are copied. Up to three sections split
// by ';' serve positive, negative (written without its own minus sign) and zero values.
// The value is rounded half away from zero on its 15-significant-digit decimal form.
QString formatFloat(const QString &pattern, double value, const QLocale &locale);
