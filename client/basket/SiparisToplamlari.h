#pragma once

#include <QString>

class DataTable;

// The five totals under order lines: the basket's ticked lines, or every line of an order
// already placed (the order detail, the open balances), whatever filter the grid shows. Each
// addition is rounded to two decimals at once, so a total is the sum of rounded running
// values (three lines of 0.333 give 0.99, not 1.00), as the dealer's own adding machine would
// show it. The VAT is the sum of the lines' own VAT amounts, as the server computed them at
// each line's rate, so the grand total is the one the order is placed with.
struct SiparisToplamlari {
    // Which lines count: those whose SEC equals 1 (an empty or missing SEC does not), or all.
    enum class Satirlar { Isaretli, Hepsi };

    double toplam = 0;      // "Toplam": sum of TUTAR
    double indirim = 0;     // "İndirim Toplam": sum of INDIRIMTUTAR
    double araToplam = 0;   // "Ara Toplam": Toplam − İndirim Toplam
    double vergi = 0;       // "Vergi": sum of VERGITUTARI
    double genelToplam = 0; // "Genel Toplam": Ara Toplam + Vergi

    // Walks the lines from the first; the cursor ends after the last one. A missing column
    // or an empty value counts as 0.
    static SiparisToplamlari Hesapla(DataTable &satirlar, Satirlar hangileri);

    // As the windows write them: "#,###,##0.00"; a grand total in the order windows with at
    // least two integer digits ("#,###,##00.00": 5.5 is 05,50 in Turkish).
    static QString Yaz(double deger);
    static QString GenelYaz(double deger);
};
