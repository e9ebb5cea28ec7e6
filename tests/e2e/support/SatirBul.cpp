/*
 * Scans the rows in order and stops at the first value that QVariant equality matches.
 */
#include "SatirBul.h"

int SatirBul(const DataTable &t, QStringView alan, const QVariant &deger) {
    const int sutun = t.columnIndex(alan);
    for (int r = 0; r < t.rowCount(); ++r) {
        if (t.value(r, sutun) == deger)
            return r;
    }
    return -1;
}
