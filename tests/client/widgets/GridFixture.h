#pragma once

#include "DataTable.h"
#include "GridColumn.h"

#include <QPixmap>
#include <QStringList>

#include <initializer_list>

// A small basket-like table and the grid columns over it, shared by the widget tests.
//
// Rows (table order):
//   SEC VERILISTARIHI BARKOD    STOKADI            MIKTAR NETTUTAR  DURUM SATICIADI
//   1   2024-03-05    B100      Şanzıman Yağı      2      1234.5    1     Ayşe
//   0   2024-03-06    A200      Fren Balatası      1      null      3     Ömer
//   1   2024-03-07    C300      Çamurluk           4      10.25     0     Ayşe
//   2   null          B250      Işık Anahtarı      null   99.99     4     Ömer
//   0   2024-03-09    D400      Debriyaj Seti      3      0.75      9     Can
class GridFixture {
public:
    static DataTable basketTable();
    // SEC check box, dates, barcode, name, quantity (sum), amount (sum), status icons,
    // seller (hidden), a hidden column that is not offered.
    static QList<GridColumn> basketColumns();
    // Ten distinct 24 × 24 status pictures, told apart by their colour.
    static QList<QPixmap> statusImages();
    static QColor statusColour(int index);
    static QHash<QString, int> statusMap();
    // Test texts written as UTF-8 literals.
    static QStringList strings(std::initializer_list<const char *> utf8);
};
