#pragma once

class DataTable;

// The five totals of the basket page over its ticked lines. Every addition is rounded to
// two decimals at once, so a total is the sum of rounded running values (three lines of
// 0.333 give 0.99, not 1.00), as the dealer's own adding machine would show it.
struct SepetToplamlari {
    double toplam = 0;      // "Toplam": sum of TUTAR
    double indirim = 0;     // "İndirim Toplam": sum of INDIRIMTUTAR
    double araToplam = 0;   // "Ara Toplam": Toplam − İndirim Toplam
    double vergi = 0;       // "Vergi": sum of VERGITUTARI
    double genelToplam = 0; // "Genel Toplam": Ara Toplam + Vergi

    // Walks the basket from its first row; the cursor ends after the last row. A line counts
    // when its SEC equals 1; an empty or missing SEC does not.
    static SepetToplamlari Hesapla(DataTable &sepet);
};
