#pragma once

#include <QString>

class DataTable;

// The five totals under an order's lines (the order detail window, the open balances): every
// line counts, whatever filter the grid shows. Each addition is rounded to two decimals at
// once, so three lines of 1.004 make 3.00, not 3.01. The VAT is the sum of the lines' own
// VAT amounts, as the server computed them at each line's rate, so the window's grand total
// is the one the order was placed with.
struct SiparisToplamlari {
    double toplam = 0;      // "Toplam": sum of TUTAR
    double indirim = 0;     // "İndirim Toplam": sum of INDIRIMTUTAR
    double araToplam = 0;   // "Ara Toplam": Toplam − İndirim Toplam
    double vergi = 0;       // "Vergi": sum of VERGITUTARI
    double genelToplam = 0; // "Genel Toplam": Ara Toplam + Vergi

    // Walks the lines from the first; the cursor ends after the last one. A missing column
    // or an empty value counts as 0.
    static SiparisToplamlari Hesapla(DataTable &satirlar);

    // As the window writes them: "#,###,##0.00", the grand total with at least two integer
    // digits ("#,###,##00.00": 5.5 is 05,50 in Turkish).
    static QString Yaz(double deger);
    static QString GenelYaz(double deger);
};
