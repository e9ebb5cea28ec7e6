#pragma once

#include "OkunanTablo.h"

#include <QString>

// The first sheet of an .xlsx workbook: shared and inline strings, numbers, booleans, and
// numbers in a date format as YYYY-MM-DD. Formulas count with their stored results.
class XlsxOkuyucu {
public:
    // Throws TabloHatasi when the file is not a readable workbook.
    static OkunanTablo oku(const QString &yol);
};
