#pragma once

// A money value rounded to two decimals, half away from zero on its 15-significant-digit
// decimal form: the same number that formatting with "#,###,##.00" and reading the text
// back gives, in any locale.
double Yuvarla(double x);
